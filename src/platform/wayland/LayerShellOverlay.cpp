// The connection: the globals the compositor offers, and the events read from it.
#include "platform/wayland/LayerShellOverlay.h"

#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <algorithm>
#include <cstring>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"
#include "viewporter-client-protocol.h"
#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#include "xdg-output-unstable-v1-client-protocol.h"

namespace pomi::platform::wayland {

namespace {

// The data is the overlay that connect() registered, so these only pass the event on to its
// methods.
void onGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t version) {
    static_cast<LayerShellOverlay*>(data)->addGlobal(registry, name, interface, version);
}
void onGlobalRemove(void* data, wl_registry* /*registry*/, std::uint32_t name) {
    static_cast<LayerShellOverlay*>(data)->removeGlobal(name);
}
const wl_registry_listener kRegistryListener = {onGlobal, onGlobalRemove};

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

// Looks at the session over a short connection of its own, binding nothing, so it can run before
// any overlay exists.
LayerShellOverlay::Session LayerShellOverlay::probeSession() {
    wl_display* display = wl_display_connect(nullptr);
    if (display == nullptr) {
        return Session::Unreachable;
    }
    // The listener writes into this local, so the registry must be gone before the method returns.
    bool offered = false;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kProbeListener, &offered);
    // The server answers a roundtrip after announcing its globals, so `offered` is final here. A
    // negative result means the connection broke, and that is told apart from a compositor without
    // the layer shell.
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
    // From here the overlay owns the display: each failure below returns through its destructor,
    // which must cope with globals that were not bound.
    auto overlay = std::unique_ptr<LayerShellOverlay>(new LayerShellOverlay(display));
    overlay->m_registry = wl_display_get_registry(display);
    wl_registry_add_listener(overlay->m_registry, &kRegistryListener, overlay.get());
    // The globals, then what the outputs tell of themselves, then each surface's size.
    for (int round = 0; round < 3; ++round) {
        if (wl_display_roundtrip(display) < 0) {
            return Made::failure("The Wayland display closed the connection");
        }
    }
    // These globals and the subcompositor are required. The viewporter, the xdg outputs and the
    // idle protocols may be absent: the code that uses them checks for null first.
    if (overlay->m_compositor == nullptr || overlay->m_shm == nullptr ||
        overlay->m_layerShell == nullptr) {
        return Made::failure("The Wayland compositor offers no layer shell");
    }
    if (overlay->m_subcompositor == nullptr) {
        return Made::failure("The Wayland compositor offers no subsurfaces");
    }
    return overlay;
}

// The eventfd is non-blocking, so reading it when nothing was signalled does not stall. It is -1
// if it could not be made, which the destructor checks.
LayerShellOverlay::LayerShellOverlay(wl_display* display)
    : m_display(display), m_pointerNews(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

// Goes from the dependent objects to the ones they came from: first what is on each output, then
// idleness, cursor and input, then the globals, the registry and last the display. Disconnecting
// frees the connection that each destroy call needs. Most members are checked for null because
// connect() can give up halfway.
LayerShellOverlay::~LayerShellOverlay() {
    for (auto& output : m_outputs) {
        // The pieces were created on the output's surface, so they go while it still exists.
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
    // In this protocol, release is the request that ends the timeout object on the server as well.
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
    // Binding above the offered version is a protocol error, and binding above what the listeners
    // know could bring events they have no slot for. The lower of the two is taken: offered 6 with
    // a highest of 4 binds 4.
    const auto bind = [&](const wl_interface& type, std::uint32_t highest) {
        return wl_registry_bind(registry, name, &type, std::min(version, highest));
    };
    if (interface == wl_compositor_interface.name) {
        // Version 4 is the one that brings wl_surface_damage_buffer, which showBackdrop uses.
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
        // One seat is held at a time and others are passed over. After removeGlobal has dropped
        // it, a newly announced seat can take its place.
        addSeat(name, static_cast<wl_seat*>(bind(wl_seat_interface, 5)));
    } else if (interface == wl_output_interface.name) {
        // Version 2 predates the output's release request, so wl_output_destroy is all it takes to
        // let go of it. The name and description events, from version 4, do not arrive either.
        addOutput(name, static_cast<wl_output*>(bind(wl_output_interface, 2)));
    }
    // Globals come in any order: each output starts once all it needs is there.
    for (auto& output : m_outputs)
        startOutput(*output);
    // Tried after each global because the seat and the idle protocols also come in any order; it
    // returns at once when already watching.
    watchIdleness();
}

// The compositor names a global by the number it was announced with. Only the seat and the outputs
// are followed when they go; other numbers match nothing and are ignored.
void LayerShellOverlay::removeGlobal(std::uint32_t name) {
    if (name == m_seatName && m_seat != nullptr) {
        if (m_pointer != nullptr) {
            // The pointer came from the seat, so it goes first. Both are set to null so that the
            // destructor does not destroy them again, and no output has the pointer any more.
            wl_pointer_destroy(m_pointer);
            m_pointer = nullptr;
        }
        wl_seat_destroy(m_seat);
        m_seat = nullptr;
        m_pointerOutput = nullptr;
        return;
    }
    // The output may already be gone if the compositor closed its layer surface first; then
    // nothing is found and nothing is left to do.
    const auto it = std::find_if(m_outputs.begin(), m_outputs.end(),
                                 [name](const auto& output) { return output->name == name; });
    if (it != m_outputs.end()) {
        outputClosed(**it);
    }
}

// For the caller's poll: when it is readable, dispatchEvents() is due. The descriptor belongs to
// the display and must not be closed.
int LayerShellOverlay::eventDescriptor() const {
    return wl_display_get_fd(m_display);
}

bool LayerShellOverlay::dispatchEvents() {
    // Preparing to read fails while events are still queued, so those are handled first until the
    // queue is empty. Once it succeeds, it must be followed by a read, which comes next.
    while (wl_display_prepare_read(m_display) != 0) {
        if (wl_display_dispatch_pending(m_display) < 0) {
            return false;
        }
    }
    // Reading only queues the events; dispatching then runs the listeners. A failure of either
    // means the connection is lost, and false tells the caller so.
    if (wl_display_read_events(m_display) < 0 || wl_display_dispatch_pending(m_display) < 0) {
        return false;
    }
    // The listeners may have made requests, such as an acknowledgement or a commit, which wait in
    // the client's buffer until flushed.
    flush();
    return true;
}

// Methods that change surfaces outside dispatchEvents() end with this, or their requests could
// stay unsent until some later flush.
void LayerShellOverlay::flush() {
    wl_display_flush(m_display);
}

}  // namespace pomi::platform::wayland
