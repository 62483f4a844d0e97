#include "platform/x11/PointerWatch.h"

#include <xcb/xinput.h>

#include <algorithm>
#include <cstdlib>

#include "platform/x11/XcbReply.h"

namespace pomi::platform::x11 {

namespace {

// The XInput event mask of one device, in the layout XISelectEvents wants.
struct RawMotionMask {
    xcb_input_event_mask_t head;
    std::uint32_t bits;
};

}  // namespace

std::unique_ptr<PointerWatch> PointerWatch::start(xcb_window_t root) {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    const xcb_query_extension_reply_t* input = xcb_get_extension_data(connection, &xcb_input_id);
    if (input == nullptr || input->present == 0) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // Before 2.1 raw motion reached the root only while nobody grabbed the pointer.
    const XcbReply<xcb_input_xi_query_version_reply_t> version(xcb_input_xi_query_version_reply(
        connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2 ||
        (version->major_version == 2 && version->minor_version < 1)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    return std::unique_ptr<PointerWatch>(new PointerWatch(connection, root, input->major_opcode));
}

PointerWatch::PointerWatch(xcb_connection_t* connection, xcb_window_t root,
                           std::uint8_t inputOpcode)
    : m_connection(connection), m_root(root), m_inputOpcode(inputOpcode) {}

PointerWatch::~PointerWatch() {
    xcb_disconnect(m_connection);
}

std::optional<Point> PointerWatch::position(Asker& asker) {
    const std::lock_guard lock(m_mutex);
    // What waits on the socket is read by whoever watches it (readEvents), who is told of
    // motion first: reading the socket here too would cost a system call at every poll.
    takeEvents(false);
    const auto now = std::chrono::steady_clock::now();
    if (m_watching && !m_moved && m_askedAhead) {
        // The question out since m_askedAt is answered by the time the next is due, and only
        // then read: until then the last answer holds, as unchangedFor() says.
        if (now - m_askedAt < kAskAgainAfter) {
            return m_answer;
        }
        std::optional<Point> ahead;
        if (!asker.answered(ahead)) {
            return m_answer;
        }
        m_askedAhead = false;
        takeEvents(false);
        if (!m_moved && ahead == m_answer) {
            askAhead(asker, now);
            return m_answer;
        }
        // Warped, or moved meanwhile: asked again below.
    }
    if (m_askedAhead) {
        asker.forget();
        m_askedAhead = false;
    }
    std::optional<Point> answer = asker.ask();
    takeEvents(false);
    // Watched only once the pointer rests: a moving pointer is asked for anyway.
    const bool rests = answer && answer == m_answer && !m_moved;
    if (rests && !m_watching) {
        // Asked for before the server answers again, so that no motion slips between.
        watch(true);
        answer = asker.ask();
        takeEvents(false);
        if (m_moved || !answer || answer != m_answer) {
            watch(false);
        }
    } else if (!rests && m_watching) {
        watch(false);
    }
    m_moved = false;
    m_answer = answer;
    m_askedAt = now;
    if (m_watching) {
        askAhead(asker, now);
    }
    return answer;
}

void PointerWatch::askAhead(Asker& asker, std::chrono::steady_clock::time_point now) {
    asker.askAhead();
    m_askedAhead = true;
    m_askedAt = now;
}

std::chrono::milliseconds PointerWatch::unchangedFor() {
    const std::lock_guard lock(m_mutex);
    // Motion still waiting on the connection wakes readEvents, whose listeners ask again.
    takeEvents(false);
    if (!m_watching || m_moved || !m_answer) {
        return {};
    }
    const auto left = kAskAgainAfter - (std::chrono::steady_clock::now() - m_askedAt);
    return std::max(std::chrono::milliseconds{},
                    std::chrono::duration_cast<std::chrono::milliseconds>(left));
}

int PointerWatch::descriptor() const {
    return xcb_get_file_descriptor(m_connection);
}

bool PointerWatch::connectionLost() const {
    return xcb_connection_has_error(m_connection) != 0;
}

bool PointerWatch::readEvents() {
    const std::lock_guard lock(m_mutex);
    takeEvents(true);
    if (!m_moved || !m_watching) {
        return false;
    }
    watch(false);
    return true;
}

void PointerWatch::takeEvents(bool fromSocket) {
    while (XcbReply<xcb_generic_event_t> event{
        fromSocket ? xcb_poll_for_event(m_connection) : xcb_poll_for_queued_event(m_connection)}) {
        // Anything else here is the error of a request nobody waited for.
        if ((event->response_type & 0x7F) != XCB_GE_GENERIC) {
            continue;
        }
        const auto& generic = reinterpret_cast<const xcb_ge_generic_event_t&>(*event);
        if (generic.extension == m_inputOpcode && generic.event_type == XCB_INPUT_RAW_MOTION) {
            m_moved = true;
        }
    }
}

void PointerWatch::watch(bool on) {
    RawMotionMask mask{};
    mask.head.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
    mask.head.mask_len = 1;
    mask.bits = on ? XCB_INPUT_XI_EVENT_MASK_RAW_MOTION : 0;
    if (on) {
        // The pointer is asked for on another connection next: the server must hear of the
        // watch first, or motion between the two would go unseen.
        std::free(xcb_request_check(
            m_connection, xcb_input_xi_select_events_checked(m_connection, m_root, 1, &mask.head)));
    } else {
        xcb_input_xi_select_events(m_connection, m_root, 1, &mask.head);
        xcb_flush(m_connection);
    }
    m_watching = on;
}

}  // namespace pomi::platform::x11
