/*
 * Picks monitors from a list and converts between root-window and desktop coordinates. The
 * primary's corner gives the origin, which callers pass to the conversions; both directions must
 * use the same origin to cancel out.
 */
#include "platform/x11/MonitorGeometry.h"

#include "platform/NearestRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pomi::platform::x11 {

namespace {

std::uint32_t dotsPerInch(std::uint32_t pixels, std::uint32_t millimetres) {
    // Avoids a division by zero.
    if (millimetres == 0) {
        return 0;
    }
    // 25.4 mm make an inch: 1920 pixels over 527 mm give 92.54, rounded to 93.
    return static_cast<std::uint32_t>(std::lround(pixels * 25.4 / millimetres));
}

}  // namespace

std::optional<std::size_t> primaryIndex(const std::vector<XMonitor>& monitors) {
    if (monitors.empty()) {
        return std::nullopt;
    }
    const auto primary =
        std::find_if(monitors.begin(), monitors.end(), [](const XMonitor& m) { return m.primary; });
    // With several monitors flagged, the first one wins.
    return primary == monitors.end() ? 0 : static_cast<std::size_t>(primary - monitors.begin());
}

Point layoutOrigin(const std::vector<XMonitor>& monitors) {
    const auto primary = primaryIndex(monitors);
    if (!primary) {
        return Point{};
    }
    const Rect& rect = monitors[*primary].rect;
    return Point{rect.x, rect.y};
}

Point toDesktop(Point rootPoint, Point origin) {
    // Coordinates may turn negative: with the primary at (1920, 0), root point (100, 50) becomes
    // (-1820, 50), left of the primary.
    return Point{rootPoint.x - origin.x, rootPoint.y - origin.y};
}

Rect toDesktop(Rect rootRect, Point origin) {
    // Only the corner shifts; the size is the same in both systems.
    return Rect{rootRect.x - origin.x, rootRect.y - origin.y, rootRect.width, rootRect.height};
}

Point toRoot(Point desktopPoint, Point origin) {
    return Point{desktopPoint.x + origin.x, desktopPoint.y + origin.y};
}

Rect toRoot(Rect desktopRect, Point origin) {
    return Rect{desktopRect.x + origin.x, desktopRect.y + origin.y, desktopRect.width,
                desktopRect.height};
}

std::optional<std::size_t> nearestMonitor(const std::vector<XMonitor>& monitors, Point point) {
    return nearestIndex(monitors, point, [](const XMonitor& monitor) { return monitor.rect; });
}

RawDpi rawDpiOf(const XMonitor& monitor) {
    // Each axis is computed separately, so one may be 0 while the other is known.
    return RawDpi{dotsPerInch(monitor.rect.width, monitor.widthMm),
                  dotsPerInch(monitor.rect.height, monitor.heightMm)};
}

}  // namespace pomi::platform::x11
