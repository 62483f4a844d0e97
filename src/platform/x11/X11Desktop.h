#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/x11/EwmhAtoms.h"
#include "platform/x11/MonitorGeometry.h"
#include "platform/x11/PointerWatch.h"
#include "platform/x11/ServerPictures.h"
#include "platform/x11/Strut.h"
#include "platform/xdg/XdgDesktop.h"

namespace pomi::platform::x11 {

// The Desktop of an X11 session (or XWayland), on an xcb connection of its own.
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
    Status setInputPassThrough(NativeWindow window, bool on) override;
    bool compositing() override;
    bool drawsOnWindows() const override { return true; }
    void drawOnWindow(NativeWindow window, Rect area, const std::uint32_t* pixels,
                      int stride) override;
    bool stampOnWindow(NativeWindow window, Rect area,
                       const std::vector<WindowStamp>& stamps) override;

private:
    // What drawing on a window needs: a graphics context made for it, and its depth.
    struct WindowPen {
        xcb_window_t window = XCB_NONE;
        xcb_gcontext_t context = XCB_NONE;
        std::uint8_t depth = 0;
    };

    X11Desktop(xcb_connection_t* connection, xcb_window_t root, EwmhAtoms atoms,
               xcb_atom_t compositorSelection);

    // The pointer is asked for with the monitors, whose layout places it on the desktop.
    struct CursorQuestion {
        xcb_query_pointer_cookie_t pointer{};
        xcb_randr_get_monitors_cookie_t monitors{};
    };
    CursorQuestion askCursor() const;
    std::optional<Point> cursorAnswer(CursorQuestion question) const;
    static std::optional<Point> cursorOf(const xcb_query_pointer_reply_t* pointer,
                                         const xcb_randr_get_monitors_reply_t* monitors);
    std::optional<Point> askCursorPosition() const { return cursorAnswer(askCursor()); }
    // What the pointer's watch asks through.
    class CursorAsker final : public PointerWatch::Asker {
    public:
        explicit CursorAsker(X11Desktop& desktop) : m_desktop(desktop) {}
        std::optional<Point> ask() override { return m_desktop.askCursorPosition(); }
        void askAhead() override;
        bool answered(std::optional<Point>& answer) override;
        void forget() override;

    private:
        X11Desktop& m_desktop;
        CursorQuestion m_ahead;
    };
    // Makes m_pen the window's; false when the window is gone. Called with m_penMutex held.
    bool usePen(xcb_window_t window);
    void finishDrawing();
    // Drops the events read with the pointer's answers: only errors come here.
    void dropReadEvents() const;
    std::optional<std::vector<XMonitor>> readMonitors() const;
    static std::optional<std::vector<XMonitor>> monitorsOf(
        const xcb_randr_get_monitors_reply_t* reply);
    std::vector<Strut> readStruts(std::uint32_t rootWidth, std::uint32_t rootHeight) const;
    // The window manager's clients and every window shown on the root or in a frame there.
    std::vector<xcb_window_t> shownWindows() const;
    std::vector<xcb_window_t> childrenOf(std::span<const xcb_window_t> parents) const;
    std::string readResources() const;
    std::vector<std::uint32_t> wordsOf(xcb_get_property_cookie_t cookie, xcb_atom_t type) const;
    std::vector<std::uint32_t> readWords(xcb_window_t window, xcb_atom_t property,
                                         xcb_atom_t type) const;
    void sendToRoot(xcb_window_t window, xcb_atom_t type,
                    std::span<const std::uint32_t, 5> data) const;
    // The overlay states a window has, asked for; read by writeOverlayStates.
    struct OverlayStatesAsked {
        xcb_get_property_cookie_t states;
        xcb_get_property_cookie_t desktop;
    };
    OverlayStatesAsked askOverlayStates(xcb_window_t window) const;
    // Writes the overlay's states on a window no window manager manages (or not yet), each
    // only where it is missing.
    void writeOverlayStates(xcb_window_t window, OverlayStatesAsked asked) const;
    // Asks the window manager for the overlay's states on a window it manages.
    void requestOverlayStates(xcb_window_t window) const;

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    EwmhAtoms m_atoms;
    xcb_atom_t m_compositorSelection;  // _NET_WM_CM_S<screen>, owned by a compositing manager
    std::mutex m_penMutex;
    WindowPen m_pen;  // for the window last drawn on
    ServerPictures m_serverPictures{m_connection};
    std::vector<xcb_pixmap_t> m_stampPixmaps;      // of the stamps being drawn
    std::vector<std::uint8_t> m_scratch;           // rows being packed closer
    std::unique_ptr<PointerWatch> m_pointerWatch;  // nullptr: the pointer is asked for each time
    CursorAsker m_cursorAsker{*this};
    // When a window was last drawn on, on the steady clock: while drawing goes on, the
    // pointer's watch asks ahead, and the question goes out with the next picture.
    std::atomic<std::chrono::steady_clock::rep> m_drawnAt{};
};

}  // namespace pomi::platform::x11
