#pragma once

#include "engine/monitors/DesktopMonitor.h"
#include "engine2d/Geometry.h"

namespace pomi::engine {

// A cursor position from the host (physical pixels of the virtual screen, origin at the
// primary monitor's top-left) in canvas units.
inline engine2d::Vec2 screenToCanvas(double screenX, double screenY, const LayoutMapping& mapping) {
    return {(screenX - mapping.originX) / mapping.layoutScale,
            (screenY - mapping.originY) / mapping.layoutScale};
}

// A pointer position inside the overlay window (logical pixels from its top-left corner,
// which sits at the desktop's origin) in canvas units.
inline engine2d::Vec2 windowToCanvas(double windowX, double windowY, double devicePixelRatio,
                                     const LayoutMapping& mapping) {
    return {windowX * devicePixelRatio / mapping.layoutScale,
            windowY * devicePixelRatio / mapping.layoutScale};
}

// Edges included.
inline bool rectContains(const engine2d::Rect& rect, engine2d::Vec2 point) {
    return point.x >= rect.x && point.x <= rect.right() && point.y >= rect.y &&
           point.y <= rect.bottom();
}

}  // namespace pomi::engine
