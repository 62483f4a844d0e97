#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/host/Console.h"
#include "engine/host/PageHost.h"
#include "engine/monitors/DesktopMonitor.h"

namespace pomi::engine {

// The window's inner size as the host last reported it.
struct WindowLogicalSize {
    double width = 0;   // logical pixels
    double height = 0;  // logical pixels
};

// A window's copy of the monitor layout, in canvas units. Starts with no monitors, origin
// (0, 0) and layout scale 1.
class MonitorLayoutCache {
public:
    MonitorLayoutCache() = default;
    // Replies that arrive after the cache is gone must find out; they hold a weak link to it.
    MonitorLayoutCache(const MonitorLayoutCache&) = delete;
    MonitorLayoutCache& operator=(const MonitorLayoutCache&) = delete;

    // Asks the host for the monitor records and the window size together. Once both have
    // answered, applies them, or keeps the old layout and writes the failure to the
    // console; then calls done. A cache destroyed before the answers never calls done.
    void refresh(PageHost& host, std::function<void()> done);

    const VirtualDesktop& virtualDesktop() const { return m_desktop; }
    const LayoutMapping& mapping() const { return m_mapping; }
    // The window size of the last refresh whose two commands succeeded; none when the
    // host could not read it.
    std::optional<WindowLogicalSize> windowSize() const { return m_windowSize; }

    // The host's monitor records (a JSON array) in canvas units. Records that are not
    // objects, lack one of the eight geometry numbers or a label, have no area or a negative
    // work area are dropped; a scale that is absent, not a number or not above 0 counts 1,
    // and the layout scale is the largest of those. Returns none when no record is left.
    static std::optional<std::pair<LayoutMapping, VirtualDesktop>> convert(const Json& records);
    // The same, with a console warning for every record it drops.
    static std::optional<std::pair<LayoutMapping, VirtualDesktop>> convert(const Json& records,
                                                                           Console& console);

private:
    struct Round;
    void apply(const Round& round, Console& console);

    LayoutMapping m_mapping;
    VirtualDesktop m_desktop;
    std::optional<WindowLogicalSize> m_windowSize;
    std::shared_ptr<MonitorLayoutCache*> m_self = std::make_shared<MonitorLayoutCache*>(this);
};

}  // namespace pomi::engine
