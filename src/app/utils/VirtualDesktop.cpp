/*
 * Grows one box over the monitors' rectangles, starting from the first one's top-left corner.
 * Monitors at x -1920 and 0, both 1920 wide, give left -1920, right 1920 and width 3840.
 */
#include "app/utils/VirtualDesktop.h"

#include <algorithm>
#include <cstdint>

namespace pomi::app {

std::optional<platform::Rect> virtualDesktopBounds(
    const std::vector<platform::DisplayMonitor>& monitors) {
    if (monitors.empty()) {
        return std::nullopt;
    }
    // Edges are kept in 64 bits because a signed position plus an unsigned size can exceed 32
    // bits.
    std::int64_t left = monitors.front().rect.x;
    std::int64_t top = monitors.front().rect.y;
    std::int64_t right = left;
    std::int64_t bottom = top;
    for (const platform::DisplayMonitor& monitor : monitors) {
        const platform::Rect& r = monitor.rect;
        left = std::min<std::int64_t>(left, r.x);
        top = std::min<std::int64_t>(top, r.y);
        right = std::max<std::int64_t>(right, std::int64_t{r.x} + r.width);
        bottom = std::max<std::int64_t>(bottom, std::int64_t{r.y} + r.height);
    }
    return platform::Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                          static_cast<std::uint32_t>(right - left),
                          static_cast<std::uint32_t>(bottom - top)};
}

}  // namespace pomi::app
