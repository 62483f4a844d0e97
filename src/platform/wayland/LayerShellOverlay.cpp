#include "platform/wayland/LayerShellOverlay.h"

#include <linux/input-event-codes.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"
#include "platform/NearestRect.h"
#include "platform/RectIntersection.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace pomi::platform::wayland {

namespace {

using Output = LayerShellOverlay::Output;

constexpr const char* kNamespace = "pomi";
constexpr int kCursorSize = 24;
// The compositor tells when the user has been idle this long: idle times are known from
// then on, to within this much.
constexpr std::chrono::milliseconds kIdleStep{1000};

// --- listeners: each hands the event to the overlay ---

void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<LayerShellOverlay*>(data)->addGlobal(registry, name, interface, version);
}
void onGlobalRemove(void* data, wl_registry* /*registry*/, std::uint32_t name) {
    static_cast<LayerShellOverlay*>(data)->removeGlobal(name);
}
const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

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
void onOutputMode(void*, wl_output*, std::uint32_t, std::int32_t, std::int32_t, std::int32_t) {}
void onOutputDone(void*, wl_output*) {}
void onOutputScale(void*, wl_output*, std::int32_t) {}
void onOutputName(void*, wl_output*, const char*) {}
void onOutputDescription(void*, wl_output*, const char*) {}
const wl_output_listener kOutputListener = {onOutputGeometry, onOutputMode, onOutputDone,
                                            onOutputScale,    onOutputName, onOutputDescription};

void onLogicalPosition(void* data, zxdg_output_v1* /*xdgOutput*/, std::int32_t x, std::int32_t y) {
    auto& output = *static_cast<Output*>(data);
    output.overlay->outputMoved(output, x, y);
}
void onLogicalSize(void*, zxdg_output_v1*, std::int32_t, std::int32_t) {}
void onXdgOutputDone(void*, zxdg_output_v1*) {}
void onXdgOutputName(void*, zxdg_output_v1*, const char*) {}
void onXdgOutputDescription(void*, zxdg_output_v1*, const char*) {}
const zxdg_output_v1_listener kXdgOutputListener = {
    onLogicalPosition, onLogicalSize, onXdgOutputDone, onXdgOutputName, onXdgOutputDescription};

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

void onSeatCapabilities(void* data, wl_seat* /*seat*/, std::uint32_t capabilities) {
    static_cast<LayerShellOverlay*>(data)->seatCapabilities(capabilities);
}
void onSeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener = {onSeatCapabilities, onSeatName};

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

void onIdled(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<LayerShellOverlay*>(data)->becameIdle();
}
void onResumed(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<LayerShellOverlay*>(data)->resumed();
}
const ext_idle_notification_v1_listener kIdleListener = {onIdled, onResumed};

void onKdeIdle(void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
    static_cast<LayerShellOverlay*>(data)->becameIdle();
}
void onKdeResumed(void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
    static_cast<LayerShellOverlay*>(data)->resumed();
}
const org_kde_kwin_idle_timeout_listener kKdeIdleListener = {onKdeIdle, onKdeResumed};

// The globals a probe looks for.
void onProbeGlobal(void* data, wl_registry* /*registry*/, std::uint32_t /*name*/,
                   const char* interface, std::uint32_t /*version*/) {
    if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0) {
        *static_cast<bool*>(data) = true;
    }
}
void onProbeGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kProbeListener = {onProbeGlobal, onProbeGlobalRemove};

}  // namespace

LayerShellOverlay::Session LayerShellOverlay::probeSession() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return Session::Unreachable;
    }
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kProbeListener, &offered);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    if (!answered) {
        return Session::Unreachable;
    }
    return offered ? Session::WithLayerShell : Session::WithoutLayerShell;
}

Result<std::unique_ptr<LayerShellOverlay>> LayerShellOverlay::connect() {
    using Made = Result<std::unique_ptr<LayerShellOverlay>>;
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return Made::failure("Cannot connect to the Wayland display");
    }
    auto overlay = std::unique_ptr<LayerShellOverlay>(new LayerShellOverlay(display));
    overlay->m_registry = wl_display_get_registry(display);
    wl_registry_add_listener(overlay->m_registry, &kRegistryListener, overlay.get());
    // The globals, then what the outputs tell of themselves, then each surface's size.
    for (int round = 0; round < 3; ++round) {
        if (wl_display_roundtrip(display) < 0) {
            return Made::failure("The Wayland display closed the connection");
        }
    }
    if (overlay->m_compositor == nullptr || overlay->m_shm == nullptr ||
        overlay->m_layerShell == nullptr) {
        return Made::failure("The Wayland compositor offers no layer shell");
    }
    if (overlay->m_subcompositor == nullptr) {
        return Made::failure("The Wayland compositor offers no subsurfaces");
    }
    return overlay;
}

LayerShellOverlay::LayerShellOverlay(wl_display* display)
    : m_display(display), m_pointerNews(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

LayerShellOverlay::~LayerShellOverlay() {
    for (auto& output : m_outputs) {
        output->pieces.clear();
        if (output->viewport != nullptr)
            wp_viewport_destroy(output->viewport);
        output->backdrop.reset();
        if (output->layerSurface != nullptr)
            zwlr_layer_surface_v1_destroy(output->layerSurface);
        if (output->surface != nullptr)
            wl_surface_destroy(output->surface);
        if (output->xdgOutput != nullptr)
            zxdg_output_v1_destroy(output->xdgOutput);
        wl_output_destroy(output->output);
    }
    if (m_idleNotification != nullptr)
        ext_idle_notification_v1_destroy(m_idleNotification);
    if (m_idleNotifier != nullptr)
        ext_idle_notifier_v1_destroy(m_idleNotifier);
    if (m_kdeIdleTimeout != nullptr)
        org_kde_kwin_idle_timeout_release(m_kdeIdleTimeout);
    if (m_kdeIdle != nullptr)
        org_kde_kwin_idle_destroy(m_kdeIdle);
    if (m_pointerNews >= 0)
        close(m_pointerNews);
    if (m_cursorSurface != nullptr)
        wl_surface_destroy(m_cursorSurface);
    if (m_cursorTheme != nullptr)
        wl_cursor_theme_destroy(m_cursorTheme);
    if (m_pointer != nullptr)
        wl_pointer_destroy(m_pointer);
    if (m_seat != nullptr)
        wl_seat_destroy(m_seat);
    if (m_xdgOutputs != nullptr)
        zxdg_output_manager_v1_destroy(m_xdgOutputs);
    if (m_layerShell != nullptr)
        zwlr_layer_shell_v1_destroy(m_layerShell);
    if (m_viewporter != nullptr)
        wp_viewporter_destroy(m_viewporter);
    if (m_subcompositor != nullptr)
        wl_subcompositor_destroy(m_subcompositor);
    if (m_shm != nullptr)
        wl_shm_destroy(m_shm);
    if (m_compositor != nullptr)
        wl_compositor_destroy(m_compositor);
    if (m_registry != nullptr)
        wl_registry_destroy(m_registry);
    wl_display_disconnect(m_display);
}

void LayerShellOverlay::addGlobal(wl_registry* registry, std::uint32_t name,
                                  const std::string& interface, std::uint32_t version) {
    const auto bind = [&](const wl_interface& type, std::uint32_t highest) {
        return wl_registry_bind(registry, name, &type, std::min(version, highest));
    };
    if (interface == wl_compositor_interface.name) {
        m_compositor = static_cast<wl_compositor*>(bind(wl_compositor_interface, 4));
    } else if (interface == wl_shm_interface.name) {
        m_shm = static_cast<wl_shm*>(bind(wl_shm_interface, 1));
    } else if (interface == wl_subcompositor_interface.name) {
        m_subcompositor = static_cast<wl_subcompositor*>(bind(wl_subcompositor_interface, 1));
    } else if (interface == wp_viewporter_interface.name) {
        m_viewporter = static_cast<wp_viewporter*>(bind(wp_viewporter_interface, 1));
    } else if (interface == zwlr_layer_shell_v1_interface.name) {
        m_layerShell = static_cast<zwlr_layer_shell_v1*>(bind(zwlr_layer_shell_v1_interface, 4));
    } else if (interface == zxdg_output_manager_v1_interface.name) {
        m_xdgOutputs =
            static_cast<zxdg_output_manager_v1*>(bind(zxdg_output_manager_v1_interface, 3));
    } else if (interface == ext_idle_notifier_v1_interface.name) {
        m_idleNotifier =
            static_cast<ext_idle_notifier_v1*>(bind(ext_idle_notifier_v1_interface, 1));
    } else if (interface == org_kde_kwin_idle_interface.name) {
        m_kdeIdle = static_cast<org_kde_kwin_idle*>(bind(org_kde_kwin_idle_interface, 1));
    } else if (interface == wl_seat_interface.name && m_seat == nullptr) {
        m_seat = static_cast<wl_seat*>(bind(wl_seat_interface, 5));
        m_seatName = name;
        wl_seat_add_listener(m_seat, &kSeatListener, this);
    } else if (interface == wl_output_interface.name) {
        auto output = std::make_unique<Output>();
        output->overlay = this;
        output->name = name;
        output->output = static_cast<wl_output*>(bind(wl_output_interface, 2));
        wl_output_add_listener(output->output, &kOutputListener, output.get());
        m_outputs.push_back(std::move(output));
    }
    // Globals come in any order: each output starts once all it needs is there.
    for (auto& output : m_outputs)
        startOutput(*output);
    watchIdleness();
}

// Once there is a seat and a way to be told of idleness: the standard one where the
// compositor has both.
void LayerShellOverlay::watchIdleness() {
    if (m_seat == nullptr || m_idleNotification != nullptr || m_kdeIdleTimeout != nullptr) {
        return;
    }
    const auto step = static_cast<std::uint32_t>(kIdleStep.count());
    if (m_idleNotifier != nullptr) {
        m_idleNotification =
            ext_idle_notifier_v1_get_idle_notification(m_idleNotifier, step, m_seat);
        ext_idle_notification_v1_add_listener(m_idleNotification, &kIdleListener, this);
    } else if (m_kdeIdle != nullptr) {
        m_kdeIdleTimeout = org_kde_kwin_idle_get_idle_timeout(m_kdeIdle, m_seat, step);
        org_kde_kwin_idle_timeout_add_listener(m_kdeIdleTimeout, &kKdeIdleListener, this);
    }
}

void LayerShellOverlay::becameIdle() {
    m_idleSince = std::chrono::steady_clock::now() - kIdleStep;
}

void LayerShellOverlay::resumed() {
    m_idleSince.reset();
}

std::optional<std::chrono::milliseconds> LayerShellOverlay::inputIdleTime() const {
    if (m_idleNotification == nullptr && m_kdeIdleTimeout == nullptr) {
        return std::nullopt;
    }
    if (!m_idleSince) {
        return std::chrono::milliseconds{0};
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 *m_idleSince);
}

void LayerShellOverlay::outputMoved(Output& output, std::int32_t x, std::int32_t y) {
    if (output.x == x && output.y == y) {
        return;
    }
    output.x = x;
    output.y = y;
    if (output.width > 0 && m_areasListener) {
        m_areasListener();
    }
}

// Gives an output what the overlay needs of it, as soon as the globals for it are there.
void LayerShellOverlay::startOutput(Output& output) {
    if (output.xdgOutput == nullptr && m_xdgOutputs != nullptr) {
        output.xdgOutput = zxdg_output_manager_v1_get_xdg_output(m_xdgOutputs, output.output);
        zxdg_output_v1_add_listener(output.xdgOutput, &kXdgOutputListener, &output);
    }
    if (output.surface != nullptr || m_compositor == nullptr || m_layerShell == nullptr) {
        return;
    }
    output.surface = wl_compositor_create_surface(m_compositor);
    output.layerSurface = zwlr_layer_shell_v1_get_layer_surface(
        m_layerShell, output.surface, output.output, ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY, kNamespace);
    zwlr_layer_surface_v1_add_listener(output.layerSurface, &kLayerSurfaceListener, &output);
    zwlr_layer_surface_v1_set_anchor(output.layerSurface, ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT |
                                                              ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT);
    zwlr_layer_surface_v1_set_size(output.layerSurface, 0, 0);
    // Zero: the surface keeps out of the panels' zones and reserves none of its own.
    zwlr_layer_surface_v1_set_exclusive_zone(output.layerSurface, 0);
    zwlr_layer_surface_v1_set_keyboard_interactivity(
        output.layerSurface, ZWLR_LAYER_SURFACE_V1_KEYBOARD_INTERACTIVITY_NONE);
    applyInputRegion(output);
    wl_surface_commit(output.surface);
}

void LayerShellOverlay::removeGlobal(std::uint32_t name) {
    if (name == m_seatName && m_seat != nullptr) {
        if (m_pointer != nullptr) {
            wl_pointer_destroy(m_pointer);
            m_pointer = nullptr;
        }
        wl_seat_destroy(m_seat);
        m_seat = nullptr;
        m_pointerOutput = nullptr;
        return;
    }
    const auto it = std::find_if(m_outputs.begin(), m_outputs.end(),
                                 [name](const auto& output) { return output->name == name; });
    if (it != m_outputs.end()) {
        outputClosed(**it);
    }
}

void LayerShellOverlay::outputConfigured(Output& output, std::uint32_t serial, std::uint32_t width,
                                         std::uint32_t height) {
    zwlr_layer_surface_v1_ack_configure(output.layerSurface, serial);
    if (static_cast<int>(width) == output.width && static_cast<int>(height) == output.height) {
        return;
    }
    output.width = static_cast<int>(width);
    output.height = static_cast<int>(height);
    showBackdrop(output);
    if (m_areasListener) {
        m_areasListener();
    }
}

// The output went away, or the compositor closed its surface: the overlay leaves it.
void LayerShellOverlay::outputClosed(Output& output) {
    if (m_pointerOutput == &output) {
        m_pointerOutput = nullptr;
    }
    const auto it = std::find_if(m_outputs.begin(), m_outputs.end(),
                                 [&output](const auto& held) { return held.get() == &output; });
    if (it == m_outputs.end()) {
        return;
    }
    std::unique_ptr<Output> closed = std::move(*it);
    m_outputs.erase(it);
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

Point LayerShellOverlay::origin() const {
    if (m_outputs.empty()) {
        return {};
    }
    return {m_outputs.front()->x, m_outputs.front()->y};
}

Rect LayerShellOverlay::areaOf(const Output& output) const {
    const Point zero = origin();
    return {output.x - zero.x, output.y - zero.y, static_cast<std::uint32_t>(output.width),
            static_cast<std::uint32_t>(output.height)};
}

std::vector<Rect> LayerShellOverlay::areas() const {
    std::vector<Rect> areas;
    for (const auto& output : m_outputs) {
        if (output->width > 0 && output->height > 0) {
            areas.push_back(areaOf(*output));
        }
    }
    return areas;
}

std::pair<int, int> LayerShellOverlay::physicalSizeNear(Point point) const {
    const auto nearest =
        nearestIndex(m_outputs, point, [this](const auto& output) { return areaOf(*output); });
    if (!nearest) {
        return {0, 0};
    }
    const Output& output = *m_outputs[*nearest];
    return {output.millimetresWide, output.millimetresHigh};
}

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
    if (output.surface == nullptr) {
        return;
    }
    if (m_visible && (m_takesAllInput || !m_inputRegion)) {
        wl_surface_set_input_region(output.surface, nullptr);  // the whole surface
        return;
    }
    wl_region* region = wl_compositor_create_region(m_compositor);
    if (m_visible) {
        const Rect area = areaOf(output);
        for (const Rect& rect : *m_inputRegion) {
            if (const auto part = intersection(rect, area)) {
                wl_region_add(region, part->x - area.x, part->y - area.y,
                              static_cast<std::int32_t>(part->width),
                              static_cast<std::int32_t>(part->height));
            }
        }
    }
    wl_surface_set_input_region(output.surface, region);
    wl_region_destroy(region);
}

void LayerShellOverlay::setPointerListener(
    std::function<void(const OverlayPointerEvent&)> listener) {
    m_pointerListener = std::move(listener);
}

void LayerShellOverlay::setAreasListener(std::function<void()> listener) {
    m_areasListener = std::move(listener);
}

void LayerShellOverlay::seatCapabilities(std::uint32_t capabilities) {
    const bool hasPointer = (capabilities & WL_SEAT_CAPABILITY_POINTER) != 0;
    if (hasPointer && m_pointer == nullptr) {
        m_pointer = wl_seat_get_pointer(m_seat);
        wl_pointer_add_listener(m_pointer, &kPointerListener, this);
    } else if (!hasPointer && m_pointer != nullptr) {
        wl_pointer_destroy(m_pointer);
        m_pointer = nullptr;
        m_pointerOutput = nullptr;
    }
}

LayerShellOverlay::Output* LayerShellOverlay::outputOf(wl_surface* surface) {
    for (auto& output : m_outputs) {
        if (output->surface == surface)
            return output.get();
    }
    return nullptr;
}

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
        m_cursorTheme = wl_cursor_theme_load(nullptr, kCursorSize, m_shm);
    }
    wl_cursor* cursor =
        m_cursorTheme != nullptr ? wl_cursor_theme_get_cursor(m_cursorTheme, "left_ptr") : nullptr;
    if (cursor != nullptr && cursor->image_count > 0) {
        wl_cursor_image* image = cursor->images[0];
        if (m_cursorSurface == nullptr)
            m_cursorSurface = wl_compositor_create_surface(m_compositor);
        wl_surface_attach(m_cursorSurface, wl_cursor_image_get_buffer(image), 0, 0);
        wl_surface_damage_buffer(m_cursorSurface, 0, 0, static_cast<std::int32_t>(image->width),
                                 static_cast<std::int32_t>(image->height));
        wl_surface_commit(m_cursorSurface);
        wl_pointer_set_cursor(m_pointer, serial, m_cursorSurface,
                              static_cast<std::int32_t>(image->hotspot_x),
                              static_cast<std::int32_t>(image->hotspot_y));
    }
    pointerMoved(x, y);
}

void LayerShellOverlay::pointerMoved(double x, double y) {
    if (m_pointerOutput == nullptr) {
        return;
    }
    m_pointerX = x;
    m_pointerY = y;
    m_pointerSeen = true;
    m_pointerLastSeen = toDesktop(x, y);
    ++m_pointerSightings;
    tellPointerNews();
    if (m_pointerListener) {
        m_pointerListener({OverlayPointerEvent::Kind::Motion, toDesktop(x, y), 0});
    }
}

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
    Point beside{0, 0};
    for (const Rect& area : areas()) {
        beside.x = std::min(beside.x, area.x - 1);
        beside.y = std::min(beside.y, area.y - 1);
    }
    return beside;
}

void LayerShellOverlay::tellPointerNews() {
    if (m_pointerNewsPending || m_pointerNews < 0)
        return;
    const std::uint64_t one = 1;
    m_pointerNewsPending = write(m_pointerNews, &one, sizeof one) == sizeof one;
}

bool LayerShellOverlay::takePointerNews() {
    if (!m_pointerNewsPending)
        return false;
    std::uint64_t count = 0;
    m_pointerNewsPending = false;
    return read(m_pointerNews, &count, sizeof count) == sizeof count;
}

int LayerShellOverlay::eventDescriptor() const {
    return wl_display_get_fd(m_display);
}

bool LayerShellOverlay::dispatchEvents() {
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0) {
            return false;
        }
    }
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0) {
        return false;
    }
    flush();
    return true;
}

void LayerShellOverlay::flush() {
    wl_display_flush(m_display);
}

}  // namespace pomi::platform::wayland
