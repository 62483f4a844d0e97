// Drawing: what there is to see, on a piece over each output for each box.
#include "platform/wayland/LayerShellOverlay.h"

#include <wayland-client.h>

#include "platform/RectIntersection.h"
#include "viewporter-client-protocol.h"

namespace pomi::platform::wayland {

void LayerShellOverlay::setVisible(bool visible) {
    if (m_visible == visible) {
        return;
    }
    m_visible = visible;
    for (auto& output : m_outputs) {
        applyInputRegion(*output);
        if (output->width > 0 && output->height > 0)
            draw(*output);
    }
    flush();
}

void LayerShellOverlay::setPainter(Painter painter) {
    m_painter = std::move(painter);
}

void LayerShellOverlay::present(const std::vector<Rect>& shown) {
    m_shown = shown;
    if (m_visible)
        drawOnEveryOutput();
}

void LayerShellOverlay::drawOnEveryOutput() {
    for (auto& output : m_outputs) {
        if (output->width > 0 && output->height > 0)
            draw(*output);
    }
    flush();
}

// The surface's own transparent picture, the output's size; shown at once, as the first
// configure asks.
void LayerShellOverlay::showBackdrop(Output& output) {
    std::unique_ptr<ShmBuffer> shown;  // given up only once the new one is
    if (m_viewporter == nullptr) {
        shown = std::move(output.backdrop);
        output.backdrop = ShmBuffer::create(m_shm, output.width, output.height, nullptr);
    } else {
        if (!output.backdrop)
            output.backdrop = ShmBuffer::create(m_shm, 1, 1, nullptr);
        if (output.viewport == nullptr)
            output.viewport = wp_viewporter_get_viewport(m_viewporter, output.surface);
        wp_viewport_set_destination(output.viewport, output.width, output.height);
    }
    if (output.backdrop) {
        wl_surface_attach(output.surface, output.backdrop->buffer(), 0, 0);
        wl_surface_damage_buffer(output.surface, 0, 0, INT32_MAX, INT32_MAX);
    }
    wl_surface_commit(output.surface);
}

// Shows on one output the parts of what there is to see that lie on it, each on a piece
// of its own, placed together by the surface's commit.
void LayerShellOverlay::draw(Output& output) {
    const Rect area = areaOf(output);
    std::vector<Rect>& boxes = m_outputBoxes;
    boxes.clear();
    if (m_visible && m_painter) {
        for (const Rect& rect : m_shown) {
            if (const auto part = intersection(rect, area))
                boxes.push_back(*part);
        }
    }
    if (output.pieces.size() > boxes.size())
        output.pieces.resize(boxes.size());
    while (output.pieces.size() < boxes.size()) {
        auto piece = SurfacePiece::create({m_compositor, m_subcompositor, m_shm, m_viewporter},
                                          output.surface, [this] { bufferReleased(); });
        if (!piece)
            break;
        output.pieces.push_back(std::move(piece));
    }
    for (std::size_t index = 0; index < output.pieces.size(); ++index) {
        if (!output.pieces[index]->show(boxes[index], area, m_painter))
            m_redrawWhenReleased = true;
    }
    wl_surface_commit(output.surface);
}

// What waited for a buffer is drawn now.
void LayerShellOverlay::bufferReleased() {
    if (!m_redrawWhenReleased) {
        return;
    }
    m_redrawWhenReleased = false;
    drawOnEveryOutput();
}

}  // namespace pomi::platform::wayland
