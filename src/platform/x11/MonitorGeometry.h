#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform::x11 {

// One RandR monitor as the X server reports it: the rectangle is in root-window
// coordinates, whose origin is the top-left corner of the whole virtual screen.
struct XMonitor {
    Rect rect;
    bool primary = false;
    std::uint32_t widthMm = 0;  // 0 when the physical size is unknown
    std::uint32_t heightMm = 0;
    friend bool operator==(const XMonitor&, const XMonitor&) = default;
};

// Index of the monitor that plays the primary's part: the one flagged primary, else the
// first (a server where nobody chose a primary output flags none, and toolkits then
// treat the first monitor as primary). nullopt for an empty list.
std::optional<std::size_t> primaryIndex(const std::vector<XMonitor>& monitors);

// The root-window point that becomes (0, 0): the top-left corner of the primary (see
// primaryIndex), or the root origin when there is no monitor.
Point layoutOrigin(const std::vector<XMonitor>& monitors);

// Root-window coordinates to the desktop's (origin at the primary's corner) and back.
Point toDesktop(Point rootPoint, Point origin);
Rect toDesktop(Rect rootRect, Point origin);
Point toRoot(Point desktopPoint, Point origin);
Rect toRoot(Rect desktopRect, Point origin);

// The monitor containing the point, else the one nearest to it (the first on a tie);
// nullopt for an empty list. Rectangles are half-open: x + width belongs to the next one.
std::optional<std::size_t> nearestMonitor(const std::vector<XMonitor>& monitors, Point point);

// Physical dots per inch from the size in pixels and millimetres, rounded; 0 on an axis
// whose millimetres are unknown.
RawDpi rawDpiOf(const XMonitor& monitor);

}  // namespace pomi::platform::x11
