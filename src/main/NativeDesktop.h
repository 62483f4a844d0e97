#pragma once

#include <memory>

#include "platform/Desktop.h"
#include "result/Result.h"

namespace pomi::app {

// How this process meets the desktop, decided before Qt starts.
struct DesktopChoice {
    // A Wayland session whose compositor has the layer shell: Pomi draws the overlay on
    // surfaces of its own and Qt runs on Wayland. Otherwise X11 (XWayland under Wayland).
    bool waylandOverlay = false;
    // A Wayland session without the layer shell: Pomi runs through XWayland, whose
    // compositors give an X window every click over its whole rectangle, whatever its
    // input shape says. An overlay there would block the desktop, so it stays off screen.
    bool overlayWouldBlockDesktop = false;
    // A Wayland session with neither the layer shell nor an X server (weston without
    // XWayland): Qt runs on Wayland for the settings window and the tray, and the overlay
    // has nowhere to show, so it stays off screen.
    bool waylandWithoutOverlay = false;
    // Pomi chose Qt's window system (QT_QPA_PLATFORM); the caller takes the choice back
    // once the application exists, so the programs Pomi starts keep the session's own.
    bool choseQtPlatform = false;
};

// Chooses the backend and sets what it needs before the first window exists: per-monitor
// DPI awareness on Windows; Qt's window system on Linux, unless the user set one.
DesktopChoice prepareNativeDesktop();

// Whether the display Qt is about to open answers, asked after prepareNativeDesktop and
// before the application exists: Qt aborts without one, and Pomi says why and ends instead.
Status checkNativeDisplay();

// The Desktop backend of the platform this executable runs on.
Result<std::unique_ptr<platform::Desktop>> createNativeDesktop(const DesktopChoice& choice);

}  // namespace pomi::app
