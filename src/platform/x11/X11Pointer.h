#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "platform/Desktop.h"
#include "platform/x11/PointerWatch.h"

namespace pomi::platform::x11 {

// Where the pointer is on an X11 screen, in the Desktop's coordinates: asked of the server,
// but for a resting pointer, which a PointerWatch remembers. Safe from any thread.
class X11Pointer {
public:
    X11Pointer(xcb_connection_t* connection, xcb_window_t root);

    X11Pointer(const X11Pointer&) = delete;
    X11Pointer& operator=(const X11Pointer&) = delete;

    std::optional<Point> position();
    std::chrono::milliseconds unchangedFor();
    // The watch's descriptor, -1 without a watch.
    int eventDescriptor() const;
    // True when the pointer moved after unchangedFor() said it rests.
    bool readEvents();
    bool connectionLost() const;
    // Something was drawn on this connection: while drawing goes on, the question about the
    // pointer goes out with the next picture.
    void drawn();

private:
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
    // Drops the events read with the pointer's answers: only errors come here.
    void dropReadEvents() const;

    // What the pointer's watch asks through.
    class CursorAsker final : public PointerWatch::Asker {
    public:
        explicit CursorAsker(X11Pointer& pointer) : m_pointer(pointer) {}
        std::optional<Point> ask() override { return m_pointer.askCursorPosition(); }
        void askAhead() override;
        bool answered(std::optional<Point>& answer) override;
        void forget() override;

    private:
        X11Pointer& m_pointer;
        CursorQuestion m_ahead;
    };

    xcb_connection_t* m_connection;
    xcb_window_t m_root;
    std::unique_ptr<PointerWatch> m_watch;  // nullptr: the pointer is asked for each time
    CursorAsker m_asker{*this};
    // When a window was last drawn on, on the steady clock.
    std::atomic<std::chrono::steady_clock::rep> m_drawnAt{};
};

}  // namespace pomi::platform::x11
