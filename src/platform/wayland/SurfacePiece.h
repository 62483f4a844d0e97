#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/OverlaySurface.h"
#include "platform/wayland/ShmBuffer.h"

struct wl_compositor;
struct wl_shm;
struct wl_subcompositor;
struct wl_subsurface;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;

namespace pomi::platform::wayland {

// One box of what an output's overlay shows (a pet, the menu), on a subsurface of the
// output's surface with buffers about the box's size. The output's own surface shows
// nothing, so the overlay's memory follows the size of the pets, not of the outputs.
// The pointer passes through it to the output's surface, whose input region decides.
class SurfacePiece {
public:
    // What a piece is made with; the viewporter may be missing.
    struct Globals {
        wl_compositor* compositor = nullptr;
        wl_subcompositor* subcompositor = nullptr;
        wl_shm* shm = nullptr;
        wp_viewporter* viewporter = nullptr;
    };

    // nullptr when the compositor's objects cannot be had. `released` is called when the
    // compositor gives a buffer back.
    static std::unique_ptr<SurfacePiece> create(const Globals& globals, wl_surface* parent,
                                                std::function<void()> released);
    ~SurfacePiece();
    SurfacePiece(const SurfacePiece&) = delete;
    SurfacePiece& operator=(const SurfacePiece&) = delete;

    // Draws `box` (the Desktop's coordinates, inside `area`, which the parent covers) on a
    // buffer the compositor does not hold, and places it there; it shows with the parent's
    // next commit. False when the compositor holds both buffers: the piece stays as it
    // was, to be shown again once one comes back.
    bool show(const Rect& box, const Rect& area, const OverlaySurface::Painter& painter);

private:
    SurfacePiece(wl_surface* surface, wl_subsurface* subsurface, wp_viewport* viewport, wl_shm* shm,
                 std::function<void()> released);

    wl_surface* m_surface;
    wl_subsurface* m_subsurface;
    // Crops the buffer to the box, where the compositor can: what it draws again when the
    // piece moves is then the box, not the whole buffer.
    wp_viewport* m_viewport;
    std::uint32_t m_croppedWidth = 0;  // the size the viewport was last cut to
    std::uint32_t m_croppedHeight = 0;
    wl_shm* m_shm;
    std::function<void()> m_released;
    // Two suffice: the compositor gives the one shown back once the next is.
    std::array<std::unique_ptr<ShmBuffer>, 2> m_buffers;
};

}  // namespace pomi::platform::wayland
