// The outputs: a layer surface on each, and where the compositor lays them out.
#include "platform/wayland/LayerShellOverlay.h"

#include <wayland-client.h>

#include <algorithm>
#include <memory>

#include "platform/NearestRect.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace pomi::platform::wayland {

namespace {

using Output = LayerShellOverlay::Output;

constexpr const char* kNamespace = "pomi";

// The position given here counts only until the output has an xdg output, whose logical position
// then takes over. The physical size is taken in either case.
void onOutputGeometry(void* data, wl_output* /*output*/, std::int32_t x, std::int32_t y,
                      std::int32_t millimetresWide, std::int32_t millimetresHigh,
                      std::int32_t /*subpixel*/, const char* /*make*/, const char* /*model*/,
                      std::int32_t /*transform*/) {
    auto& output = *static_cast<Output*>(data);
    if (output.xdgOutput == nullptr) {
        output.overlay->outputMoved(output, x, y);
    }
    output.millimetresWide = millimetresWide;
    output.millimetresHigh = millimetresHigh;
}
// These events are heard and ignored. libwayland aborts on an event whose handler is null, so each
// slot needs a function even if it does nothing.
void onOutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void onOutputDone(void*, wl_output*) {}
void onOutputScale(void*, wl_output*, std::int32_t) {}
void onOutputName(void*, wl_output*, const char*) {}
void onOutputDescription(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener = {onOutputGeometry, onOutputMode, onOutputDone,
                                            onOutputScale,    onOutputName, onOutputDescription};

// The logical position is in the compositor's global layout, after scaling, which is the space
// surface sizes are in too.
void onLogicalPosition(void* data, zxdg_output_v1* /*xdgOutput*/, std::int32_t x, std::int32_t y) {
    auto& output = *static_cast<Output*>(data);
    output.overlay->outputMoved(output, x, y);
}
// The size is not needed from here: the layer surface's configure tells how much of the output the
// overlay gets.
void onLogicalSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void onXdgOutputDone(void*, zxdg_output_v1*) {}
void onXdgOutputName(void*, zxdg_output_v1*, const char*) {}
void onXdgOutputDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kXdgOutputListener = {
    onLogicalPosition, onLogicalSize, onXdgOutputDone, onXdgOutputName, onXdgOutputDescription};

// The listener's data is the Output, and its overlay pointer leads back to the object that holds
// it.
void onLayerConfigure(void* data, zwlr_layer_surface_v1* /*surface*/, std::uint32_t serial,
                      std::uint32_t width, std::uint32_t height) {
    auto& output = *static_cast<Output*>(data);
    output.overlay->outputConfigured(output, serial, width, height);
}
void onLayerClosed(void* data, zwlr_layer_surface_v1* /*surface*/) {
    auto& output = *static_cast<Output*>(data);
    output.overlay->outputClosed(output);
}
const zwlr_layer_surface_v1_listener kLayerSurfaceListener = {onLayerConfigure, onLayerClosed};

}  // namespace

// The listeners keep the Output's bare address. It is held by unique_ptr so that this address
// stays valid when m_outputs grows or is shifted by an erase. The surface comes later, from
// startOutput.
void LayerShellOverlay::addOutput(std::uint32_t name, wl_output* bound) {
    auto output = std::make_unique<Output>();
    output->overlay = this;
    output->name = name;
    output->output = bound;
    wl_output_add_listener(output->output, &kOutputListener, output.get());
    m_outputs.push_back(std::move(output));
}

void LayerShellOverlay::outputMoved(Output& output, std::int32_t x, std::int32_t y) {
    if (output.x == x && output.y == y) {
        return;
    }
    output.x = x;
    output.y = y;
    // An output without a width has had no usable configure and is left out of areas(), so its
    // move is not announced.
    if (output.width > 0 && m_areasListener) {
        m_areasListener();
    }
}

// Gives an output what the overlay needs of it, as soon as the globals for it are there.
void LayerShellOverlay::startOutput(Output& output) {
    // addGlobal calls this for every output after each global, so each half first checks whether
    // its work is done. The halves are independent: the xdg output manager may be announced after
    // the surface was made.
    if (output.xdgOutput == nullptr && m_xdgOutputs != nullptr) {
        output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(m_xdgOutputs, output.output);
        zxdg_output_v1_add_listener(output.xdgOutput, &kXdgOutputListener, &output);
    }
    if (output.surface != nullptr || m_compositor == nullptr || m_layerShell == nullptr) {
        return;
    }
    // The surface gets its layer role, then its settings, then a first commit. That commit must
    // carry no buffer: the protocol allows one only after the first configure has been
    // acknowledged, which is when showBackdrop attaches it.
    output.surface = wl_compositor_create_surface(m_compositor);
    output.layerSurface = zwlr_layer_shell_v1_get_layer_surface(
        m_layerShell, output.surface, output.output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kNamespace);
    zwlr_layer_surface_v1_add_listener(output.layerSurface, &kLayerSurfaceListener, &output);
    zwlr_layer_surface_v1_set_anchor(output.layerSurface, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    // Zero leaves both sizes to the compositor, which sends them in the configure. The protocol
    // permits this only with opposite edges anchored, so it depends on the four anchors above.
    zwlr_layer_surface_v1_set_size(output.layerSurface, 0, 0);
    // Zero: the surface keeps out of the panels' zones and reserves none of its own.
    zwlr_layer_surface_v1_set_exclusive_zone(output.layerSurface, 0);
    // The overlay takes no keyboard focus, so typing stays with the window below.
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        output.layerSurface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    applyInputRegion(output);
    wl_surface_commit(output.surface);
}

void LayerShellOverlay::outputConfigured(Output& output, std::uint32_t serial, std::uint32_t width,
                                         std::uint32_t height) {
    // Acknowledged before anything else, even when the size is unchanged, because the commit in
    // showBackdrop must come after the acknowledgement of the configure it answers.
    zwlr_layer_surface_v1_ack_configure(output.layerSurface, serial);
    if (static_cast<int>(width) == output.width && static_cast<int>(height) == output.height) {
        return;
    }
    // The size is stored first, since showBackdrop reads it for the backdrop and the listener is
    // likely to read it through areas().
    output.width = static_cast<int>(width);
    output.height = static_cast<int>(height);
    showBackdrop(output);
    if (m_areasListener) {
        m_areasListener();
    }
}

// The output went away, or the compositor closed its surface: the overlay leaves it.
void LayerShellOverlay::outputClosed(Output& output) {
    // Cleared before the Output is freed, or the pointer would be left dangling.
    if (m_pointerOutput == &output) {
        m_pointerOutput = nullptr;
    }
    const auto it = std::find_if(m_outputs.begin(), m_outputs.end(),
                                 [&output](const auto& held) { return held.get() == &output; });
    if (it == m_outputs.end()) {
        return;
    }
    // Taken out of the list but kept alive to the end of the method, as `output` refers to the
    // same object. The listener below then finds areas() without it.
    std::unique_ptr<Output> closed = std::move(*it);
    m_outputs.erase(it);
    // What hangs on the surface goes before it: the pieces, the viewport, the backdrop and the
    // layer role. The protocol wants the layer surface destroyed before its wl_surface.
    closed->pieces.clear();
    if (closed->viewport != nullptr)
        wp_viewport_destroy(closed->viewport);
    closed->backdrop.reset();
    zwlr_layer_surface_v1_destroy(closed->layerSurface);
    wl_surface_destroy(closed->surface);
    if (closed->xdgOutput != nullptr)
        zxdg_output_v1_destroy(closed->xdgOutput);
    wl_output_destroy(closed->output);
    if (m_areasListener) {
        m_areasListener();
    }
}

// The first output held is the zero of the Desktop's coordinates. If it closes, the next one takes
// its place and every area shifts, which the areas listener is told of.
Point LayerShellOverlay::origin() const {
    if (m_outputs.empty()) {
        return {};
    }
    return {m_outputs.front()->x, m_outputs.front()->y};
}

// With the first output at x 1920 and another at 0, the other's area starts at 0 - 1920 = -1920,
// so negative coordinates are normal here.
Rect LayerShellOverlay::areaOf(const Output& output) const {
    const Point zero = origin();
    return {output.x - zero.x, output.y - zero.y, static_cast<std::uint32_t>(output.width),
            static_cast<std::uint32_t>(output.height)};
}

std::vector<Rect> LayerShellOverlay::areas() const {
    std::vector<Rect> areas;
    for (const auto& output : m_outputs) {
        // An output counts only once a configure has given it a size.
        if (output->width > 0 && output->height > 0) {
            areas.push_back(areaOf(*output));
        }
    }
    return areas;
}

// Millimetres as the output's geometry event gave them; {0, 0} also when there is no output at
// all.
std::pair<int, int> LayerShellOverlay::physicalSizeNear(Point point) const {
    const auto nearest =
        nearestIndex(m_outputs, point, [this](const auto& output) { return areaOf(*output); });
    if (!nearest) {
        return {0, 0};
    }
    const Output& output = *m_outputs[*nearest];
    return {output.millimetresWide, output.millimetresHigh};
}

// Setting a listener does not call it. It hears of later changes, and the areas already there are
// read through areas().
void LayerShellOverlay::setAreasListener(std::function<void()> listener) {
    m_areasListener = std::move(listener);
}

}  // namespace pomi::platform::wayland
