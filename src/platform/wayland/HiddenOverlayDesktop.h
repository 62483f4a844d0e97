#pragma once

#include "platform/xdg/XdgDesktop.h"

namespace pomi::platform::wayland {

// The Desktop of a Wayland session whose compositor has neither the layer shell nor an X
// server beside it (weston without XWayland, say): no program may place a window above the
// others there, nor learn of the pointer or the outputs beyond its own windows. The
// overlay is kept off screen; the settings window, the tray and the files work as
// anywhere. Monitors, the cursor and the idle time are unknown.
class HiddenOverlayDesktop final : public xdg::XdgDesktop {
public:
    std::optional<std::vector<DisplayMonitor>> monitors() override { return std::nullopt; }
    std::optional<Point> primaryMonitorOrigin() override { return std::nullopt; }
    std::optional<RawDpi> rawDpiNear(Point /*point*/) override { return std::nullopt; }
    std::optional<Rect> workAreaNear(Point /*point*/) override { return std::nullopt; }
    std::optional<Point> cursorPosition() override { return std::nullopt; }
    std::chrono::system_clock::time_point wallClock() override;

    // The overlay never shows: there is nothing to mark, place or keep above.
    void markOverlayWindow(NativeWindow /*window*/) override {}
    void placeOverlay(NativeWindow /*window*/, Rect /*bounds*/) override {}
    void raiseOverlay(NativeWindow /*window*/) override {}
    void keepOverlayAbove(NativeWindow /*window*/) override {}
    Status setInputPassThrough(NativeWindow /*window*/, bool /*on*/) override {
        return Status::success();
    }
    bool compositing() override { return true; }
};

}  // namespace pomi::platform::wayland
