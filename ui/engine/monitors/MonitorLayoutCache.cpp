/*
 * Asks the host for the monitor records and the window size, then turns the physical-pixel records
 * into one desktop in canvas units. Both replies of a refresh land in one shared Round, and
 * whichever arrives second makes it apply the result to the cache and call the caller's callback.
 * Records are checked one by one, so a bad one is dropped while the rest still form a layout. The
 * mapping is computed from the kept records before the first of them is converted, since its
 * origin and scale depend on all of them.
 */
#include "engine/monitors/MonitorLayoutCache.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/host/HostCommands.h"

namespace pomi::engine {

namespace {

constexpr std::string_view kPrefix = "[monitorLayout] ";

// A finite number under the key, or none.
std::optional<double> numberAt(const Json& record, const char* key) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    // One infinite scale would become the layout scale and shrink every monitor to zero size.
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// The host sends null for a scale it could not read, and a monitor at scale 0 would
// divide by zero; both count as an unscaled monitor.
double usableScale(const Json& record) {
    const std::optional<double> scale = numberAt(record, "scale");
    return scale && *scale > 0 ? *scale : 1;
}

// A host record with its numbers checked, still in physical pixels.
struct CheckedRecord {
    double x, y, width, height, workX, workY, workWidth, workHeight;
    double scale;
    double rawDpiX, rawDpiY;
    bool isPrimary;
    std::string label;
};

// The record, or why it cannot be used.
std::variant<CheckedRecord, std::string> checkRecord(const Json& record) {
    if (!record.is_object())
        return std::string("not an object");

    // Same order as the names unpacked from geometry below. All eight are doubles, so a change to
    // one list alone would compile and swap values silently.
    static constexpr std::array<const char*, 8> kGeometry = {
        "x", "y", "width", "height", "work_x", "work_y", "work_width", "work_height"};
    std::array<double, 8> geometry{};
    for (std::size_t i = 0; i < kGeometry.size(); ++i) {
        const std::optional<double> value = numberAt(record, kGeometry[i]);
        if (!value)
            return std::string(kGeometry[i]) + " is not a number";
        geometry[i] = *value;
    }
    const auto [x, y, width, height, workX, workY, workWidth, workHeight] = geometry;
    // A monitor without area could not hold a pet, and a rescue onto it would put the pet
    // nowhere visible.
    if (width <= 0 || height <= 0)
        return std::string("has no area");
    // Unlike the monitor itself, a work area of zero size is accepted.
    if (workWidth < 0 || workHeight < 0)
        return std::string("has a negative work area");

    const auto label = record.find("label");
    if (label == record.end() || !label->is_string())
        return std::string("label is not a text");

    // A missing or non-boolean flag counts as false. Nothing here ensures exactly one primary: a
    // desktop may come out with none or several.
    const auto primary = record.find("is_primary");
    return CheckedRecord{x,
                         y,
                         width,
                         height,
                         workX,
                         workY,
                         workWidth,
                         workHeight,
                         usableScale(record),
                         numberAt(record, "raw_dpi_x").value_or(0),
                         numberAt(record, "raw_dpi_y").value_or(0),
                         primary != record.end() && primary->is_boolean() && primary->get<bool>(),
                         label->get<std::string>()};
}

// Example: records at x -1920 (width 1920, scale 1) and x 0 (width 2560, scale 2) give originX
// -1920 and layoutScale 2. The first monitor lands at x 0 with width 960, the second at (0 + 1920)
// / 2 = 960 with width 1280, and global_width is 2240.
std::optional<std::pair<LayoutMapping, VirtualDesktop>> convertRecords(const Json& records,
                                                                       Console* console) {
    if (!records.is_array())
        return std::nullopt;

    std::vector<CheckedRecord> kept;
    for (std::size_t index = 0; index < records.size(); ++index) {
        auto checked = checkRecord(records[index]);
        if (auto* record = std::get_if<CheckedRecord>(&checked)) {
            kept.push_back(std::move(*record));
        } else if (console) {
            // The index is the position in the host's array, not among the kept records.
            console->warn(std::string(kPrefix) + "dropped monitor record " + std::to_string(index) +
                          ": " + std::get<std::string>(checked));
        }
    }
    // The code below relies on at least one record: the origins would otherwise stay infinite, the
    // scale 0, and front() would have no element.
    if (kept.empty())
        return std::nullopt;

    LayoutMapping mapping;
    mapping.originX = std::numeric_limits<double>::infinity();
    mapping.originY = std::numeric_limits<double>::infinity();
    // Every kept scale is above 0, so the maximum is too, and it can serve as the divisor below.
    mapping.layoutScale = 0;
    for (const CheckedRecord& record : kept) {
        mapping.originX = std::min(mapping.originX, record.x);
        mapping.originY = std::min(mapping.originY, record.y);
        mapping.layoutScale = std::max(mapping.layoutScale, record.scale);
    }

    VirtualDesktop desktop;
    const double s = mapping.layoutScale;
    for (const CheckedRecord& record : kept) {
        DesktopMonitor monitor;
        monitor.x = (record.x - mapping.originX) / s;
        monitor.y = (record.y - mapping.originY) / s;
        monitor.width = record.width / s;
        monitor.height = record.height / s;
        monitor.physical_width = record.width;
        monitor.physical_height = record.height;
        // Shifted by the monitors' origin, not by one of its own, so work areas and monitors share
        // one coordinate system.
        monitor.work_x = (record.workX - mapping.originX) / s;
        monitor.work_y = (record.workY - mapping.originY) / s;
        monitor.work_width = record.workWidth / s;
        monitor.work_height = record.workHeight / s;
        // Kept as the monitor's own factor, not divided by the layout scale.
        monitor.scale = record.scale;
        monitor.raw_dpi_x = record.rawDpiX;
        monitor.raw_dpi_y = record.rawDpiY;
        monitor.is_primary = record.isPrimary;
        monitor.label = record.label;
        desktop.monitors.push_back(std::move(monitor));
    }

    // The bounds are the box around all monitors, including any gaps between them.
    const DesktopMonitor& first = desktop.monitors.front();
    double left = first.x, top = first.y, right = first.x + first.width,
           bottom = first.y + first.height;
    for (const DesktopMonitor& monitor : desktop.monitors) {
        left = std::min(left, monitor.x);
        top = std::min(top, monitor.y);
        right = std::max(right, monitor.x + monitor.width);
        bottom = std::max(bottom, monitor.y + monitor.height);
    }
    desktop.min_x = left;
    desktop.min_y = top;
    desktop.global_width = right - desktop.min_x;
    desktop.global_height = bottom - desktop.min_y;
    return std::pair{mapping, std::move(desktop)};
}

// Zero is a valid size here; a negative or missing number makes the whole size unknown.
std::optional<WindowLogicalSize> windowSizeFrom(const Json& answer) {
    if (!answer.is_object())
        return std::nullopt;
    const std::optional<double> width = numberAt(answer, "width");
    const std::optional<double> height = numberAt(answer, "height");
    if (!width || !height || *width < 0 || *height < 0)
        return std::nullopt;
    return WindowLogicalSize{*width, *height};
}

}  // namespace

// One refresh: the two answers as they come in.
struct MonitorLayoutCache::Round {
    // Expires with the cache, which holds the only lasting shared pointer to this cell.
    std::weak_ptr<MonitorLayoutCache*> cache;
    // Not owned: the host must still exist when the second reply arrives.
    PageHost* host = nullptr;
    std::function<void()> done;
    std::optional<CommandReply> layout;
    std::optional<CommandReply> windowSize;
    std::optional<std::string> firstError;  // the failure that arrived first

    void take(std::optional<CommandReply>& slot, const CommandReply& reply) {
        // A failed reply fills its slot as well, so the round completes whatever the outcome and
        // in either order.
        slot = reply;
        if (!reply.ok() && !firstError)
            firstError = reply.error();
        if (!layout || !windowSize)
            return;
        const std::shared_ptr<MonitorLayoutCache*> alive = cache.lock();
        if (!alive)
            return;
        (*alive)->apply(*this, host->console());
        // Runs after a failed apply too, so the call does not mean that the layout changed.
        if (done)
            done();
    }
};

void MonitorLayoutCache::refresh(PageHost& host, std::function<void()> done) {
    // Each refresh has its own round, kept alive by the two reply handlers. When refreshes
    // overlap, the one completed last sets the layout.
    auto round = std::make_shared<Round>();
    round->cache = m_self;
    round->host = &host;
    round->done = std::move(done);
    commands::getMonitorLayout(
        host, [round](const CommandReply& reply) { round->take(round->layout, reply); });
    commands::getWindowLogicalSize(
        host, [round](const CommandReply& reply) { round->take(round->windowSize, reply); });
}

void MonitorLayoutCache::apply(const Round& round, Console& console) {
    // Must come before the values are read: past this point both replies are known to have
    // succeeded.
    if (round.firstError) {
        console.error(std::string(kPrefix) + "failed: " + *round.firstError);
        return;
    }
    // Set before the layout is converted, so it changes even when no monitor record is usable. An
    // unreadable answer clears the earlier size.
    m_windowSize = windowSizeFrom(round.windowSize->value());
    auto converted = convertRecords(round.layout->value(), &console);
    if (!converted) {
        console.error(std::string(kPrefix) + "no monitors returned");
        return;
    }
    // Mapping and desktop are replaced together, as the coordinates only make sense with their own
    // mapping. References to the desktop stay valid, but pointers to its former monitors do not.
    m_mapping = converted->first;
    m_desktop = std::move(converted->second);
}

std::optional<std::pair<LayoutMapping, VirtualDesktop>> MonitorLayoutCache::convert(
    const Json& records) {
    // Without a console, bad records are dropped silently.
    return convertRecords(records, nullptr);
}

std::optional<std::pair<LayoutMapping, VirtualDesktop>> MonitorLayoutCache::convert(
    const Json& records, Console& console) {
    return convertRecords(records, &console);
}

}  // namespace pomi::engine
