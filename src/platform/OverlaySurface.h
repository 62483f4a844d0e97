#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform {

// The pointer over the overlay, as the desktop routes it to Pomi's own surface.
struct OverlayPointerEvent {
    enum class Kind { Motion, Press, Release, Leave };
    Kind kind = Kind::Motion;
    Point position;  // the Desktop's coordinates; unused for Leave
    int button = 0;  // 1 left, 2 middle, 3 right; for Press and Release
};

// Premultiplied ARGB pixels of one area, to be drawn within `clip`.
struct OverlayPixels {
    std::uint32_t* pixels = nullptr;
    int stride = 0;  // bytes per row
    Rect area;       // what the pixels cover, in the Desktop's coordinates
    Rect clip;       // the part to draw, inside `area`
};

// The overlay where the desktop lets a program draw on surfaces of its own above every
// window and routes the pointer to them by region (Wayland's layer shell): one area per
// output, drawn by Pomi, taking the pointer only where it is told to. Where the overlay is
// an ordinary window (X11, Windows) there is none, and the toolkit draws the window.
class OverlaySurface {
public:
    virtual ~OverlaySurface() = default;

    // The areas the overlay covers, one per output, in the Desktop's coordinates: what
    // the desktop's panels leave free of each output.
    virtual std::vector<Rect> areas() const = 0;

    virtual void setVisible(bool visible) = 0;
    // What draws the overlay: called for each rectangle to be shown, on pixels the overlay
    // has cleared to transparent. It answers the bounds of what it drew (empty for
    // nothing), in the Desktop's coordinates. The overlay may call it at any present, and
    // again later on its own where the compositor held a picture back.
    using Painter = std::function<Rect(const OverlayPixels&)>;
    virtual void setPainter(Painter painter) = 0;
    // Shows these rectangles, drawn anew, and nothing anywhere else.
    virtual void present(const std::vector<Rect>& shown) = 0;
    // Where the pointer reaches the overlay: inside `region`, or everywhere for nullopt.
    // Everywhere else it reaches the windows beneath.
    virtual void setInputRegion(const std::optional<std::vector<Rect>>& region) = 0;

    // What happens to the pointer over the overlay, and changes of the areas.
    virtual void setPointerListener(std::function<void(const OverlayPointerEvent&)> listener) = 0;
    virtual void setAreasListener(std::function<void()> listener) = 0;

    // The connection's file descriptor: when it can be read, call dispatchEvents, which
    // answers false once the connection is lost.
    virtual int eventDescriptor() const = 0;
    virtual bool dispatchEvents() = 0;
};

}  // namespace pomi::platform
