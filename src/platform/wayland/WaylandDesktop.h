#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/wayland/LayerShellOverlay.h"
#include "platform/xdg/XdgDesktop.h"

namespace pomi::platform::wayland {

// The Desktop of a Wayland session whose compositor has the layer shell. Pomi draws the
// overlay itself there, and Wayland gives no program the others' windows or the pointer
// beyond its own surfaces: the monitors are the overlay's areas, the cursor is known only
// over the overlay, and the overlay stays above everything by its layer.
class WaylandDesktop final : public xdg::XdgDesktop {
public:
    explicit WaylandDesktop(std::unique_ptr<LayerShellOverlay> overlay);

    std::optional<std::vector<DisplayMonitor>> monitors() override;
    std::optional<Point> primaryMonitorOrigin() override;
    std::optional<RawDpi> rawDpiNear(Point point) override;
    std::optional<Rect> workAreaNear(Point point) override;
    std::optional<Point> cursorPosition() override;
    std::chrono::milliseconds cursorUnchangedFor() override;
    int eventDescriptor() override;
    DesktopNews readEvents() override;
    std::optional<std::chrono::milliseconds> inputIdleTime() override;
    std::chrono::system_clock::time_point wallClock() override;

    void markOverlayWindow(NativeWindow window) override;
    void placeOverlay(NativeWindow window, Rect bounds) override;
    void raiseOverlay(NativeWindow window) override;
    void keepOverlayAbove(NativeWindow window) override;
    Status setInputPassThrough(NativeWindow window, bool on) override;
    bool compositing() override;

    OverlaySurface* overlaySurface() override { return m_overlay.get(); }

private:
    std::unique_ptr<LayerShellOverlay> m_overlay;
    std::optional<std::uint64_t> m_answeredAtSighting;  // of the last cursorPosition()
};

}  // namespace pomi::platform::wayland
