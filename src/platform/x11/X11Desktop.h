#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/OverlayWindowControl.h"
#include "platform/x11/WindowDrawing.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11Pointer.h"
#include "platform/xdg/XdgDesktop.h"

namespace pomi::platform::x11 {

// The Desktop of an X11 session (or XWayland), on an xcb connection of its own: the
// monitors, the pointer, the overlay window and the drawing on it, each in a part of its own.
// Every call asks the server anew, but for a resting pointer (PointerWatch). The connection
// and the atoms never change after connect(), and xcb serialises requests, so any call may
// come from any thread.
class X11Desktop final : public xdg::XdgDesktop {
public:
    // Connects to the display named by DISPLAY.
    static Result<std::unique_ptr<X11Desktop>> connect();
    ~X11Desktop() override;

    X11Desktop(const X11Desktop&) = delete;
    X11Desktop& operator=(const X11Desktop&) = delete;

    std::optional<std::vector<DisplayMonitor>> monitors() override;
    std::optional<Point> primaryMonitorOrigin() override;
    std::optional<RawDpi> rawDpiNear(Point point) override;
    std::optional<Rect> workAreaNear(Point point) override;
    std::optional<Point> cursorPosition() override;
    std::chrono::milliseconds cursorUnchangedFor() override;
    int eventDescriptor() override;
    DesktopNews readEvents() override;
    std::chrono::system_clock::time_point wallClock() override;
    void markOverlayWindow(NativeWindow window) override;
    void placeOverlay(NativeWindow window, Rect bounds) override;
    void raiseOverlay(NativeWindow window) override;
    void keepOverlayAbove(NativeWindow window) override;
    std::unique_ptr<OverlayWatch> watchOverlay(NativeWindow window) override;
    std::unique_ptr<WorkAreaWatch> watchWorkAreas(WorkAreaWatch::Listener changed) override;
    std::unique_ptr<DesktopWindowsWatch> watchWindows() override;
    Status setInputPassThrough(NativeWindow window, bool on) override;
    bool compositing() override;
    bool drawsOnWindows() const override { return true; }
    void drawOnWindow(NativeWindow window, Rect area, const std::uint32_t* pixels,
                      int stride) override;
    bool stampOnWindow(NativeWindow window, Rect area,
                       const std::vector<WindowStamp>& stamps) override;

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    X11Desktop(xcb_connection_t* connection, xcb_window_t root, EwmhAtoms atoms,
               xcb_atom_t compositorSelection);

    // Goes last, after everything that speaks through it.
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    X11Monitors m_monitors;
    X11Pointer m_pointer;
    OverlayWindowControl m_overlayWindow;
    WindowDrawing m_drawing;
};

}  // namespace pomi::platform::x11
