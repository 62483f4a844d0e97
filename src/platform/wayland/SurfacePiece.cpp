/*
 * Shows one box through a subsurface and up to two buffers. Each call of show takes a buffer the
 * compositor does not hold, replaces it if its size no longer suits, wipes the old drawing, lets
 * the painter draw, then sends crop, position and buffer in one commit. The subsurface stays in
 * its initial synchronized mode, so that commit waits for the parent's.
 */
#include "platform/wayland/SurfacePiece.h"

#include <wayland-client.h>

#include <algorithm>

#include "platform/RectIntersection.h"
#include "platform/wayland/PieceBufferSize.h"
#include "viewporter-client-protocol.h"

namespace pomi::platform::wayland {

std::unique_ptr<SurfacePiece> SurfacePiece::create(const Globals& globals, wl_surface* parent,
                                                   std::function<void()> released) {
    wl_surface* surface = wl_compositor_create_surface(globals.compositor);
    if (surface == nullptr) {
        return nullptr;
    }
    wl_subsurface* subsurface =
        wl_subcompositor_get_subsurface(globals.subcompositor, surface, parent);
    if (subsurface == nullptr) {
        // Nothing owns the surface yet, so it is destroyed by hand.
        wl_surface_destroy(surface);
        return nullptr;
    }
    // An empty input region: the pointer goes on to the parent beneath.
    wl_region* nowhere = wl_compositor_create_region(globals.compositor);
    // The compositor copies the region, so it can be destroyed at once.
    wl_surface_set_input_region(surface, nowhere);
    wl_region_destroy(nowhere);
    wp_viewport* viewport = globals.viewporter != nullptr
                                ? wp_viewporter_get_viewport(globals.viewporter, surface)
                                : nullptr;
    return std::unique_ptr<SurfacePiece>(
        new SurfacePiece(surface, subsurface, viewport, globals.shm, std::move(released)));
}

SurfacePiece::SurfacePiece(wl_surface* surface, wl_subsurface* subsurface, wp_viewport* viewport,
                           wl_shm* shm, std::function<void()> released)
    : m_surface(surface),
      m_subsurface(subsurface),
      m_viewport(viewport),
      m_shm(shm),
      m_released(std::move(released)) {}

// The viewport and the subsurface are extensions of the surface and go before it.
SurfacePiece::~SurfacePiece() {
    if (m_viewport != nullptr)
        wp_viewport_destroy(m_viewport);
    wl_subsurface_destroy(m_subsurface);
    wl_surface_destroy(m_surface);
}

bool SurfacePiece::show(const Rect& box, const Rect& area, const OverlaySurface::Painter& painter) {
    // An empty slot counts as free, so the second buffer is made only once the first is held.
    const auto free = std::find_if(m_buffers.begin(), m_buffers.end(),
                                   [](const auto& buffer) { return !buffer || !buffer->held(); });
    if (free == m_buffers.end()) {
        return false;
    }
    if (!*free || !PieceBufferSize{(*free)->width(), (*free)->height()}.suits(box)) {
        const PieceBufferSize size = PieceBufferSize::forBox(box);
        *free = ShmBuffer::create(m_shm, size.width, size.height, m_released);
        if (!*free) {
            // False would mean waiting for a buffer to come back. The slot stays empty, and the
            // next call tries again.
            return true;  // no memory for it: nothing new to show
        }
    }
    ShmBuffer& target = **free;
    const Rect inked = target.inked();
    for (int row = 0; row < static_cast<int>(inked.height); ++row) {
        // Counted in pixels, not bytes, hence the width rather than the stride.
        std::uint32_t* line =
            target.pixels() + static_cast<std::size_t>(inked.y + row) * target.width() + inked.x;
        std::fill(line, line + inked.width, 0u);
    }
    // The buffer is larger than the box. Where the compositor can crop, the piece is cut to
    // the box; elsewhere the buffer is placed where it stays on the parent, since a piece
    // reaching past its edge makes the compositor draw all of the output again.
    const auto placed = [](std::int32_t boxStart, std::int32_t areaStart, std::uint32_t areaLength,
                           int length) {
        // On an area from 0 to 1920, a box 20 wide at 1900 has a buffer 64 wide: last is 1856, so
        // the buffer starts there. A box at 500 stays at 500. A buffer longer than the area starts
        // at the area's edge.
        const std::int64_t last = std::int64_t{areaStart} + areaLength - length;
        return static_cast<std::int32_t>(
            std::max<std::int64_t>(areaStart, std::min<std::int64_t>(boxStart, last)));
    };
    const bool cropped = m_viewport != nullptr;
    const Rect covered{cropped ? box.x : placed(box.x, area.x, area.width, target.width()),
                       cropped ? box.y : placed(box.y, area.y, area.height, target.height()),
                       static_cast<std::uint32_t>(target.width()),
                       static_cast<std::uint32_t>(target.height())};
    const Rect drawn = painter(OverlayPixels{target.pixels(), target.stride(), covered, box});
    const Rect own{0, 0, covered.width, covered.height};
    // The painter answers in the Desktop's coordinates. Shifted to the buffer's own and cut to its
    // bounds, the result keeps the next wipe inside the memory.
    target.setInked(
        intersection(Rect{drawn.x - covered.x, drawn.y - covered.y, drawn.width, drawn.height}, own)
            .value_or(Rect{}));
    // The crop lasts from commit to commit: it is sent again only when the box's size changes.
    if (cropped && (box.width != m_croppedWidth || box.height != m_croppedHeight)) {
        m_croppedWidth = box.width;
        m_croppedHeight = box.height;
        const auto width = static_cast<int>(box.width);
        const auto height = static_cast<int>(box.height);
        // The crop starts at the buffer's corner, which is the box's corner here, because a
        // cropped piece is placed at the box itself.
        wp_viewport_set_source(m_viewport, 0, 0, wl_fixed_from_int(width),
                               wl_fixed_from_int(height));
        wp_viewport_set_destination(m_viewport, width, height);
    }
    // A subsurface is placed relative to its parent, whose corner is the area's.
    wl_subsurface_set_position(m_subsurface, covered.x - area.x, covered.y - area.y);
    wl_surface_attach(m_surface, target.buffer(), 0, 0);
    // The buffers take turns, so this one may differ from the one on screen wherever either was
    // drawn on.
    wl_surface_damage_buffer(m_surface, 0, 0, target.width(), target.height());
    // From here until its release the next show must take the other buffer.
    target.hand();
    wl_surface_commit(m_surface);
    return true;
}

}  // namespace pomi::platform::wayland
