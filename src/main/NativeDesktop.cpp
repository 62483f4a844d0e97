#include "NativeDesktop.h"

#ifdef _WIN32
#include "platform/win32/DpiAwareness.h"
#include "platform/win32/Win32Desktop.h"
#else
#include <QByteArray>
#include <QtGlobal>

#include "platform/wayland/HiddenOverlayDesktop.h"
#include "platform/wayland/LayerShellOverlay.h"
#include "platform/wayland/WaylandDesktop.h"
#include "platform/x11/DisplayProbe.h"
#include "platform/x11/X11Desktop.h"
#endif

namespace pomi::app {

#ifdef _WIN32

DesktopChoice prepareNativeDesktop() {
    platform::win32::becomePerMonitorDpiAware();
    return {};
}

Status checkNativeDisplay() {
    return Status::success();
}

Result<std::unique_ptr<platform::Desktop>> createNativeDesktop(const DesktopChoice& /*choice*/) {
    return std::unique_ptr<platform::Desktop>(std::make_unique<platform::win32::Win32Desktop>());
}

#else

// A global overlay needs either a layer shell, where Pomi draws its own surfaces above
// every window and the compositor routes the pointer to them, or X11's global cursor and
// window positions: elsewhere under Wayland that is XWayland.
DesktopChoice prepareNativeDesktop() {
    using platform::wayland::LayerShellOverlay;
    DesktopChoice choice;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const LayerShellOverlay::Session session = qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                                                   ? LayerShellOverlay::Session::Unreachable
                                                   : LayerShellOverlay::probeSession();
    choice.waylandOverlay = session == LayerShellOverlay::Session::WithLayerShell &&
                            (platform.isEmpty() || platform.startsWith("wayland"));
    const bool waylandWithoutLayerShell =
        session != LayerShellOverlay::Session::Unreachable && !choice.waylandOverlay;
    // Qt cannot start on X without an X server: where the session has none, Qt runs on
    // Wayland, unless the user chose X all the same.
    choice.waylandWithoutOverlay =
        waylandWithoutLayerShell && platform.isEmpty() &&
        (qEnvironmentVariableIsEmpty("DISPLAY") || !platform::x11::probeX11Display());
    choice.overlayWouldBlockDesktop = waylandWithoutLayerShell && !choice.waylandWithoutOverlay;
    if (platform.isEmpty()) {
        const bool onWayland = choice.waylandOverlay || choice.waylandWithoutOverlay;
        qputenv("QT_QPA_PLATFORM", onWayland ? "wayland" : "xcb");
        choice.choseQtPlatform = true;
    }
    return choice;
}

// Only X11 is asked: a Wayland overlay was chosen because its compositor answered, and any
// other window system is the user's own choice.
Status checkNativeDisplay() {
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("xcb")) {
        return Status::success();
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return Status::failure("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    return platform::x11::probeX11Display();
}

Result<std::unique_ptr<platform::Desktop>> createNativeDesktop(const DesktopChoice& choice) {
    using Made = Result<std::unique_ptr<platform::Desktop>>;
    if (choice.waylandWithoutOverlay) {
        return std::unique_ptr<platform::Desktop>(
            std::make_unique<platform::wayland::HiddenOverlayDesktop>());
    }
    if (choice.waylandOverlay) {
        auto overlay = platform::wayland::LayerShellOverlay::connect();
        if (!overlay) {
            return Made::failure(overlay.error());
        }
        return std::unique_ptr<platform::Desktop>(
            std::make_unique<platform::wayland::WaylandDesktop>(std::move(overlay).value()));
    }
    auto desktop = platform::x11::X11Desktop::connect();
    if (!desktop) {
        return Made::failure(desktop.error());
    }
    return std::unique_ptr<platform::Desktop>(std::move(desktop).value());
}

#endif

}  // namespace pomi::app
