#include "platform/wayland/SurfacePiece.h"

#include <wayland-client.h>

#include <algorithm>

#include "platform/RectIntersection.h"
#include "platform/wayland/PieceBufferSize.h"

namespace pomi::platform::wayland {

std::unique_ptr<SurfacePiece> SurfacePiece::create(wl_compositor* compositor,
                                                   wl_subcompositor* subcompositor, wl_shm* shm,
                                                   wl_surface* parent,
                                                   std::function<void()> released) {
    wl_surface* surface = wl_compositor_create_surface(compositor);
    if (surface == nullptr) {
        return nullptr;
    }
    wl_subsurface* subsurface = wl_subcompositor_get_subsurface(subcompositor, surface, parent);
    if (subsurface == nullptr) {
        wl_surface_destroy(surface);
        return nullptr;
    }
    // An empty input region: the pointer goes on to the parent beneath.
    wl_region* nowhere = wl_compositor_create_region(compositor);
    wl_surface_set_input_region(surface, nowhere);
    wl_region_destroy(nowhere);
    return std::unique_ptr<SurfacePiece>(
        new SurfacePiece(surface, subsurface, shm, std::move(released)));
}

SurfacePiece::SurfacePiece(wl_surface* surface, wl_subsurface* subsurface, wl_shm* shm,
                           std::function<void()> released)
    : m_surface(surface), m_subsurface(subsurface), m_shm(shm), m_released(std::move(released)) {}

SurfacePiece::~SurfacePiece() {
    wl_subsurface_destroy(m_subsurface);
    wl_surface_destroy(m_surface);
}

bool SurfacePiece::show(const Rect& box, const Rect& area, const OverlaySurface::Painter& painter) {
    const auto free = std::find_if(m_buffers.begin(), m_buffers.end(),
                                   [](const auto& buffer) { return !buffer || !buffer->held(); });
    if (free == m_buffers.end()) {
        return false;
    }
    if (!*free || !PieceBufferSize{(*free)->width(), (*free)->height()}.suits(box)) {
        const PieceBufferSize size = PieceBufferSize::forBox(box);
        *free = ShmBuffer::create(m_shm, size.width, size.height, m_released);
        if (!*free) {
            return true;  // no memory for it: nothing new to show
        }
    }
    ShmBuffer& target = **free;
    const Rect inked = target.inked();
    for (int row = 0; row < static_cast<int>(inked.height); ++row) {
        std::uint32_t* line =
            target.pixels() + static_cast<std::size_t>(inked.y + row) * target.width() + inked.x;
        std::fill(line, line + inked.width, 0u);
    }
    // The buffer is larger than the box: it is placed where it stays on the parent, since
    // a piece reaching past its edge makes the compositor draw all of the output again.
    const auto placed = [](std::int32_t boxStart, std::int32_t areaStart, std::uint32_t areaLength,
                           int length) {
        const std::int64_t last = std::int64_t{areaStart} + areaLength - length;
        return static_cast<std::int32_t>(
            std::max<std::int64_t>(areaStart, std::min<std::int64_t>(boxStart, last)));
    };
    const Rect covered{placed(box.x, area.x, area.width, target.width()),
                       placed(box.y, area.y, area.height, target.height()),
                       static_cast<std::uint32_t>(target.width()),
                       static_cast<std::uint32_t>(target.height())};
    const Rect drawn = painter(OverlayPixels{target.pixels(), target.stride(), covered, box});
    const Rect own{0, 0, covered.width, covered.height};
    target.setInked(
        intersection(Rect{drawn.x - covered.x, drawn.y - covered.y, drawn.width, drawn.height}, own)
            .value_or(Rect{}));
    wl_subsurface_set_position(m_subsurface, covered.x - area.x, covered.y - area.y);
    wl_surface_attach(m_surface, target.buffer(), 0, 0);
    wl_surface_damage_buffer(m_surface, 0, 0, target.width(), target.height());
    target.hand();
    wl_surface_commit(m_surface);
    return true;
}

}  // namespace pomi::platform::wayland
