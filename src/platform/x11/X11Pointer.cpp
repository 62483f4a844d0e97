/*
 * Finds the pointer by asking the server for its root position together with the monitors, and
 * turns the two answers into a Desktop point. With a PointerWatch, position() goes through the
 * watch, which asks back through CursorAsker; without one, each call asks and waits. A question
 * can also be sent early by askAhead(), then be picked up by answered() or dropped by forget(),
 * with m_ahead holding its two cookies in between.
 */
#include "platform/x11/X11Pointer.h"

#include <xcb/xcbext.h>

#include <cstdlib>

#include "platform/x11/MonitorGeometry.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

X11Pointer::X11Pointer(xcb_connection_t* connection, xcb_window_t root)
    : m_connection(connection), m_root(root), m_watch(PointerWatch::start(root)) {}

std::optional<Point> X11Pointer::position() {
    if (!m_watch) {
        return askCursorPosition();
    }
    return m_watch->position(m_asker);
}

// Without a watch nothing is known about rest, so the time is zero, as for a pointer that has just
// moved.
std::chrono::milliseconds X11Pointer::unchangedFor() {
    return m_watch ? m_watch->unchangedFor() : std::chrono::milliseconds{};
}

int X11Pointer::eventDescriptor() const {
    return m_watch ? m_watch->descriptor() : -1;
}

bool X11Pointer::readEvents() {
    return m_watch && m_watch->readEvents();
}

bool X11Pointer::connectionLost() const {
    return m_watch && m_watch->connectionLost();
}

// Stored as a plain tick count in an atomic, so that the drawing code and askAhead() may run on
// different threads without a lock.
void X11Pointer::drawn() {
    m_drawnAt = std::chrono::steady_clock::now().time_since_epoch().count();
}

// Both requests go out before either answer is read, which costs one round trip instead of two.
// The pointer must stay first: answered() relies on this order. The 1 asks for active monitors
// only.
X11Pointer::CursorQuestion X11Pointer::askCursor() const {
    return {xcb_query_pointer(m_connection, m_root),
            xcb_randr_get_monitors(m_connection, m_root, 1)};
}

std::optional<Point> X11Pointer::cursorAnswer(CursorQuestion question) const {
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(m_connection, question.pointer, nullptr));
    const XcbReply<xcb_randr_get_monitors_reply_t> monitors(
        xcb_randr_get_monitors_reply(m_connection, question.monitors, nullptr));
    dropReadEvents();
    return cursorOf(pointer.get(), monitors.get());
}

// Both answers are needed: without the layout a root position cannot be placed on the desktop, so
// a missing one gives nullopt.
std::optional<Point> X11Pointer::cursorOf(const xcb_query_pointer_reply_t* pointer,
                                          const xcb_randr_get_monitors_reply_t* monitors) {
    const auto layout = X11Monitors::monitorsOf(monitors);
    if (!layout || pointer == nullptr) {
        return std::nullopt;
    }
    return toDesktop(Point{pointer->root_x, pointer->root_y}, layoutOrigin(*layout));
}

void X11Pointer::CursorAsker::askAhead() {
    m_ahead = m_pointer.askCursor();
    // A few frames: a pet that walks draws every other frame at the least.
    constexpr auto kDrawingGoesOnFor = std::chrono::milliseconds(100);
    const std::chrono::steady_clock::time_point drawnAt{
        std::chrono::steady_clock::duration{m_pointer.m_drawnAt.load()}};
    // xcb only buffers requests. After drawing 40 ms ago the question is left for the next
    // picture's flush; after 250 ms nothing else may come to push it out, so it is flushed here.
    if (std::chrono::steady_clock::now() - drawnAt > kDrawingGoesOnFor) {
        xcb_flush(m_pointer.m_connection);
    }
}

// Never waits for the monitors' answer: false means it is not in yet. A server error also counts
// as answered, and leaves nullopt in `answer`.
bool X11Pointer::CursorAsker::answered(std::optional<Point>& answer) {
    xcb_connection_t* connection = m_pointer.m_connection;
    // The server answers in order: once the monitors' answer is in, the pointer's is too.
    void* monitors = nullptr;
    xcb_generic_error_t* error = nullptr;
    if (xcb_poll_for_reply(connection, m_ahead.monitors.sequence, &monitors, &error) == 0) {
        // The question may still sit in the buffer where askAhead() left it, and would then never
        // be answered.
        xcb_flush(connection);
        return false;
    }
    std::free(error);
    const XcbReply<xcb_randr_get_monitors_reply_t> monitorsReply(
        static_cast<xcb_randr_get_monitors_reply_t*>(monitors));
    const XcbReply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(connection, m_ahead.pointer, nullptr));
    m_pointer.dropReadEvents();
    answer = cursorOf(pointer.get(), monitorsReply.get());
    return true;
}

// Answers that nobody collects would be kept by xcb; discarding lets it free them, whether they
// are in already or still to come.
void X11Pointer::CursorAsker::forget() {
    xcb_discard_reply(m_pointer.m_connection, m_ahead.pointer.sequence);
    xcb_discard_reply(m_pointer.m_connection, m_ahead.monitors.sequence);
}

void X11Pointer::dropReadEvents() const {
    // Nobody waits on this connection's descriptor: the errors of a window that has just gone
    // come in with the answers read from it, and would pile up.
    while (xcb_generic_event_t* event = xcb_poll_for_queued_event(m_connection))
        std::free(event);
}

}  // namespace pomi::platform::x11
