// Where the surfaces take the pointer.
#include "platform/wayland/LayerShellOverlay.h"

#include <wayland-client.h>

#include "platform/RectIntersection.h"

namespace pomi::platform::wayland {

void LayerShellOverlay::setInputRegion(const std::optional<std::vector<Rect>>& region) {
    if (m_inputRegion == region) {
        return;
    }
    m_inputRegion = region;
    for (auto& output : m_outputs) {
        applyInputRegion(*output);
        wl_surface_commit(output->surface);
    }
    flush();
}

// While set, this outweighs m_inputRegion, which is kept and applies again once it is turned off.
void LayerShellOverlay::setTakesAllInput(bool all) {
    if (m_takesAllInput == all) {
        return;
    }
    m_takesAllInput = all;
    for (auto& output : m_outputs) {
        applyInputRegion(*output);
        wl_surface_commit(output->surface);
    }
    flush();
}

// Takes effect with the surface's next commit.
void LayerShellOverlay::applyInputRegion(Output& output) {
    // The surface is made in startOutput, which calls this itself before the first commit.
    if (output.surface == nullptr) {
        return;
    }
    if (m_visible && (m_takesAllInput || !m_inputRegion)) {
        wl_surface_set_input_region(output.surface, nullptr);  // the whole surface
        return;
    }
    // A new region is empty. While the overlay is hidden it is set that way, so the pointer passes
    // through to what lies below.
    wl_region* region = wl_compositor_create_region(m_compositor);
    if (m_visible) {
        const Rect area = areaOf(output);
        for (const Rect& rect : *m_inputRegion) {
            if (const auto part = intersection(rect, area)) {
                // Regions are in the surface's own coordinates: on an area starting at x 1920, a
                // part at 2000 is added at 80.
                wl_region_add(region, part->x - area.x, part->y - area.y,
                              static_cast<std::int32_t>(part->width),
                              static_cast<std::int32_t>(part->height));
            }
        }
    }
    wl_surface_set_input_region(output.surface, region);
    // The compositor has copied the region by then, so it need not be kept.
    wl_region_destroy(region);
}

}  // namespace pomi::platform::wayland
