// The seat and its pointer over the surfaces, handed on in the Desktop's coordinates.
#include "platform/wayland/LayerShellOverlay.h"

#include <linux/input-event-codes.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cstdint>

namespace pomi::platform::wayland {

namespace {

constexpr int kCursorSize = 24;

void onSeatCapabilities(void* data, wl_seat* /*seat*/, std::uint32_t capabilities) {
    static_cast<LayerShellOverlay*>(data)->seatCapabilities(capabilities);
}
void onSeatName(void*, wl_seat*, const char*) {}
// libwayland keeps the address of a listener table rather than a copy, so both tables live as long
// as the program. Their entries stand in the order of the protocol's events.
const wl_seat_listener kSeatListener = {onSeatCapabilities, onSeatName};

// Wayland sends positions in 1/256ths of a unit: a raw 2560 reaches pointerEntered as 10.0.
void onPointerEnter(void* data, wl_pointer* /*pointer*/, std::uint32_t serial, wl_surface* surface,
                    wl_fixed_t x, wl_fixed_t y) {
    static_cast<LayerShellOverlay*>(data)->pointerEntered(serial, surface, wl_fixed_to_double(x),
                                                          wl_fixed_to_double(y));
}
void onPointerLeave(void* data, wl_pointer* /*pointer*/, std::uint32_t /*serial*/,
                    wl_surface* /*surface*/) {
    static_cast<LayerShellOverlay*>(data)->pointerLeft();
}
void onPointerMotion(void* data, wl_pointer* /*pointer*/, std::uint32_t /*time*/, wl_fixed_t x,
                     wl_fixed_t y) {
    static_cast<LayerShellOverlay*>(data)->pointerMoved(wl_fixed_to_double(x),
                                                        wl_fixed_to_double(y));
}
void onPointerButton(void* data, wl_pointer* /*pointer*/, std::uint32_t /*serial*/,
                     std::uint32_t /*time*/, std::uint32_t button, std::uint32_t state) {
    static_cast<LayerShellOverlay*>(data)->pointerButton(button,
                                                         state == WL_POINTER_BUTTON_STATE_PRESSED);
}
// Scrolling is ignored, but the handlers must exist: libwayland aborts the program when an event
// arrives whose entry is null.
void onPointerAxis(void*, wl_pointer*, std::uint32_t, std::uint32_t, wl_fixed_t) {}
void onPointerFrame(void*, wl_pointer*) {}
void onPointerAxisSource(void*, wl_pointer*, std::uint32_t) {}
void onPointerAxisStop(void*, wl_pointer*, std::uint32_t, std::uint32_t) {}
void onPointerAxisDiscrete(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
void onPointerAxisValue120(void*, wl_pointer*, std::uint32_t, std::int32_t) {}
const wl_pointer_listener kPointerListener = {
    onPointerEnter,        onPointerLeave,       onPointerMotion,     onPointerButton,
    onPointerAxis,         onPointerFrame,       onPointerAxisSource, onPointerAxisStop,
    onPointerAxisDiscrete, onPointerAxisValue120};

}  // namespace

void LayerShellOverlay::addSeat(std::uint32_t name, wl_seat* bound) {
    m_seat = bound;
    m_seatName = name;
    wl_seat_add_listener(m_seat, &kSeatListener, this);
}

// The seat may announce its capabilities again whenever a device comes or goes, so the pointer is
// made only if there is none yet and destroyed only if there is one.
void LayerShellOverlay::seatCapabilities(std::uint32_t capabilities) {
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer && m_pointer == nullptr) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &kPointerListener, this);
    } else if (!hasPointer && m_pointer != nullptr) {
        wl_pointer_destroy(m_pointer);
        m_pointer = nullptr;
        // Without an output, pointerMoved and pointerButton do nothing until the next enter.
        m_pointerOutput = nullptr;
    }
}

// Only the outputs' own surfaces are compared; any other surface gives nullptr, which
// pointerEntered takes as not being over the overlay.
LayerShellOverlay::Output* LayerShellOverlay::outputOf(wl_surface* surface) {
    for (auto& output : m_outputs) {
        if (output->surface == surface)
            return output.get();
    }
    return nullptr;
}

// Needs m_pointerOutput to be set, which the callers check first. Fractions are cut off: x 10.7 on
// an area starting at 1920 gives 1930.
Point LayerShellOverlay::toDesktop(double x, double y) const {
    const Rect area = areaOf(*m_pointerOutput);
    return {area.x + static_cast<std::int32_t>(x), area.y + static_cast<std::int32_t>(y)};
}

void LayerShellOverlay::pointerEntered(std::uint32_t serial, wl_surface* surface, double x,
                                       double y) {
    m_pointerOutput = outputOf(surface);
    if (m_pointerOutput == nullptr) {
        return;
    }
    // Over a surface the program chooses the pointer's picture: the ordinary arrow.
    if (m_cursorTheme == nullptr) {
        // Loaded at the first enter and kept for later ones; a load that fails leaves nullptr and
        // is tried again at the next enter.
        m_cursorTheme = wl_cursor_theme_load(nullptr, kCursorSize, m_shm);
    }
    wl_cursor* cursor =
        m_cursorTheme != nullptr ? wl_cursor_theme_get_cursor(m_cursorTheme, "left_ptr") : nullptr;
    // Without a picture the cursor is left unset, but the position below is still handed on.
    if (cursor != nullptr && cursor->image_count > 0) {
        // Just the first image is used, so an animated cursor stands still.
        wl_cursor_image* image = cursor->images[0];
        if (m_cursorSurface == nullptr)
            m_cursorSurface = wl_compositor_create_surface(m_compositor);
        // The buffer belongs to the cursor theme and must not be destroyed here.
        wl_surface_attach(m_cursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
        wl_surface_damage_buffer(m_cursorSurface, 0, 0, static_cast<std::int32_t>(image->width),
                                 static_cast<std::int32_t>(image->height));
        wl_surface_commit(m_cursorSurface);
        // The compositor heeds this only with the serial of the latest enter, and the picture is
        // undefined after each enter, so it is set every time.
        wl_pointer_set_cursor(m_pointer, serial, m_cursorSurface,
                              static_cast<std::int32_t>(image->hotspot_x),
                              static_cast<std::int32_t>(image->hotspot_y));
    }
    // An enter brings a position of its own and no motion need follow, so it is passed on as a
    // motion.
    pointerMoved(x, y);
}

void LayerShellOverlay::pointerMoved(double x, double y) {
    if (m_pointerOutput == nullptr) {
        return;
    }
    // Button events carry no position; pointerButton uses these, still in the surface's own
    // coordinates.
    m_pointerX = x;
    m_pointerY = y;
    m_pointerSeen = true;
    m_pointerLastSeen = toDesktop(x, y);
    // Counted before the descriptor is signalled and the listener called, so whoever reacts finds
    // the new place and the new count.
    ++m_pointerSightings;
    tellPointerNews();
    if (m_pointerListener) {
        m_pointerListener({OverlayPointerEvent::Kind::Motion, toDesktop(x, y), 0});
    }
}

// Turns the kernel's button codes into X11's numbers, 1 left, 2 middle and 3 right; other buttons
// are dropped. The place is that of the last enter or motion.
void LayerShellOverlay::pointerButton(std::uint32_t button, bool pressed) {
    if (m_pointerOutput == nullptr || !m_pointerListener) {
        return;
    }
    int number = 0;
    switch (button) {
        case BTN_LEFT:
            number = 1;
            break;
        case BTN_MIDDLE:
            number = 2;
            break;
        case BTN_RIGHT:
            number = 3;
            break;
        default:
            return;
    }
    m_pointerListener(
        {pressed ? OverlayPointerEvent::Kind::Press : OverlayPointerEvent::Kind::Release,
         toDesktop(m_pointerX, m_pointerY), number});
}

// The last place seen is kept, so pointerPosition goes on answering with it after the pointer has
// gone.
void LayerShellOverlay::pointerLeft() {
    m_pointerOutput = nullptr;
    if (m_pointerListener) {
        m_pointerListener({OverlayPointerEvent::Kind::Leave, {}, 0});
    }
}

// Where the pointer was last seen over the overlay, as X11 tells of a pointer it cannot
// see either; before it was ever seen, a point beside every area.
std::optional<Point> LayerShellOverlay::pointerPosition() const {
    if (m_pointerSeen) {
        return m_pointerLastSeen;
    }
    // Areas starting at (0, 0) and (-1920, 0) give (-1921, -1), left of and above them all; with
    // no areas it stays (0, 0).
    Point beside{0, 0};
    for (const Rect& area : areas()) {
        beside.x = std::min(beside.x, area.x - 1);
        beside.y = std::min(beside.y, area.y - 1);
    }
    return beside;
}

// At most one signal is outstanding, so a burst of motions wakes the reader once. If the write
// fails the flag stays false and the next motion tries again.
void LayerShellOverlay::tellPointerNews() {
    if (m_pointerNewsPending || m_pointerNews < 0)
        return;
    const std::uint64_t one = 1;
    m_pointerNewsPending = write(m_pointerNews, &one, sizeof one) == sizeof one;
}

// Reading resets the eventfd's counter, so the descriptor stops being readable until the next
// motion. With nothing pending it returns before the read, which could otherwise block or fail.
bool LayerShellOverlay::takePointerNews() {
    if (!m_pointerNewsPending)
        return false;
    std::uint64_t count = 0;
    m_pointerNewsPending = false;
    return read(m_pointerNews, &count, sizeof count) == sizeof count;
}

void LayerShellOverlay::setPointerListener(
    std::function<void(const OverlayPointerEvent&)> listener) {
    // An empty function ends the reports: each caller tests the listener before calling it.
    m_pointerListener = std::move(listener);
}

}  // namespace pomi::platform::wayland
