/*
 * Builds one record per monitor from several separate queries to the desktop, and logs what it
 * found. Labels are worked out first for the whole list, then matched to the monitors by index;
 * raw DPI and work area are asked for at each monitor's centre point. A query that fails leaves a
 * fallback value in the record instead of dropping the monitor.
 */
#include "app/cmd/MonitorLayout.h"

#include <string>

#include "app/log/Targets.h"

namespace pomi::app {

namespace {

std::string workAreaLine(const MonitorRecord& r) {
    // The heights are unsigned, so the comparison keeps a work area taller than the monitor from
    // wrapping to a huge number. A height of 1080 with 1040 of work area gives 40; a bar at the
    // side leaves the height alone and gives 0.
    const std::uint32_t taskbar = r.height >= r.work_height ? r.height - r.work_height : 0;
    return "Monitor '" + r.label + "' work area: " + std::to_string(r.work_width) + "x" +
           std::to_string(r.work_height) + " at (" + std::to_string(r.work_x) + "," +
           std::to_string(r.work_y) + ") \u2014 taskbar=" + std::to_string(taskbar) + "px";
}

std::string summaryLine(const MonitorRecord& r) {
    return "Monitor " + r.label + ": size=" + std::to_string(r.width) + "x" +
           std::to_string(r.height) + " work=" + std::to_string(r.work_width) + "x" +
           std::to_string(r.work_height) + "@(" + std::to_string(r.work_x) + "," +
           std::to_string(r.work_y) + ") scale=" + formatScale(r.scale) +
           " raw_dpi=" + std::to_string(r.raw_dpi_x) + "x" + std::to_string(r.raw_dpi_y);
}

}  // namespace

// Without a primary origin no monitor is "main" and all are overlays.
std::vector<std::string> monitorLabels(const std::vector<platform::DisplayMonitor>& monitors,
                                       std::optional<platform::Point> primary) {
    std::vector<std::string> labels;
    unsigned overlayCounter = 0;
    for (const platform::DisplayMonitor& monitor : monitors) {
        const bool isPrimary =
            primary && primary->x == monitor.rect.x && primary->y == monitor.rect.y;
        // The counter advances only when the overlay branch is taken, so with the primary second
        // of three the labels are "overlay_0", "main", "overlay_1".
        labels.push_back(isPrimary ? "main" : "overlay_" + std::to_string(overlayCounter++));
    }
    return labels;
}

std::vector<MonitorRecord> buildMonitorLayout(platform::Desktop& desktop, log::Logger& logger) {
    const auto monitors = desktop.monitors().value_or(std::vector<platform::DisplayMonitor>{});
    const std::optional<platform::Point> primary = desktop.primaryMonitorOrigin();

    const std::vector<std::string> labels = monitorLabels(monitors, primary);
    std::vector<MonitorRecord> records;
    records.reserve(monitors.size());
    for (std::size_t i = 0; i < monitors.size(); ++i) {
        const platform::DisplayMonitor& monitor = monitors[i];
        const platform::Rect& rect = monitor.rect;
        MonitorRecord record;
        // The same origin test as in monitorLabels; the two must agree, or is_primary and the
        // "main" label would contradict each other.
        record.is_primary = primary && primary->x == rect.x && primary->y == rect.y;
        record.label = labels[i];
        record.x = rect.x;
        record.y = rect.y;
        record.width = rect.width;
        record.height = rect.height;
        record.scale = monitor.scale;

        // Widening the half size to 64 bits keeps the sum signed when the origin is negative: x =
        // -1920 with width 1920 gives -960. A point in the middle lies well away from the edges
        // shared with neighbouring monitors.
        const platform::Point centre{
            static_cast<std::int32_t>(rect.x + static_cast<std::int64_t>(rect.width / 2)),
            static_cast<std::int32_t>(rect.y + static_cast<std::int64_t>(rect.height / 2))};
        const platform::RawDpi dpi = desktop.rawDpiNear(centre).value_or(platform::RawDpi{});
        record.raw_dpi_x = dpi.x;
        record.raw_dpi_y = dpi.y;

        const std::optional<platform::Rect> work = desktop.workAreaNear(centre);
        // Without a work area the whole monitor stands in for it, and the work area line is left
        // out of the log, since it would report a taskbar of 0 that nobody measured.
        const platform::Rect area = work.value_or(rect);
        record.work_x = area.x;
        record.work_y = area.y;
        record.work_width = area.width;
        record.work_height = area.height;
        if (work) {
            logger.info(log::target::kCmd, workAreaLine(record));
        }
        logger.info(log::target::kCmd, summaryLine(record));
        // The record is moved from here, so both log lines have to come before it.
        records.push_back(std::move(record));
    }
    logger.info(log::target::kCmd,
                "get_monitor_layout returning " + std::to_string(records.size()) + " monitors");
    return records;
}

}  // namespace pomi::app
