#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>

#include "platform/Desktop.h"

namespace pomi::platform::x11 {

// Answers "where is the pointer" without asking the X server while the pointer rests: a
// round trip to the server twenty times a second is most of what a sleeping pet costs.
// While the pointer rests the server sends raw motion (XInput 2), and the first motion
// ends the watch, so no stream of events builds up however long nobody asks. A warp (a
// program moving the pointer) makes no raw motion: the server is asked again every
// kAskAgainAfter all the same. Nobody waits for that question: it goes out with the next
// drawing, or at once when nothing is being drawn, and its answer is read when the next
// question is due. The motion comes on a connection of the watch's own, so that the
// descriptor a caller waits on is not woken by those answers either.
class PointerWatch {
public:
    // Asks the server where the pointer is.
    class Asker {
    public:
        virtual ~Asker() = default;
        // Waits for the answer.
        virtual std::optional<Point> ask() = 0;
        // Sends the question without waiting: with what is drawn next while drawing goes on,
        // else at once.
        virtual void askAhead() = 0;
        // The answer to what askAhead() sent once it has come, into `answer`; false while it
        // has not, and what was sent goes out now.
        virtual bool answered(std::optional<Point>& answer) = 0;
        // Drops what askAhead() sent: its answer is no longer wanted.
        virtual void forget() = 0;
    };

    static constexpr std::chrono::milliseconds kAskAgainAfter{200};

    // nullptr where the server has no XInput 2.1 or takes no second connection; the pointer
    // is then asked for every time.
    static std::unique_ptr<PointerWatch> start(xcb_window_t root);
    ~PointerWatch();
    PointerWatch(const PointerWatch&) = delete;
    PointerWatch& operator=(const PointerWatch&) = delete;

    // The last answer while it holds, else the server's. Motion still waiting on the
    // connection counts once readEvents has taken it. Safe from any thread.
    std::optional<Point> position(Asker& asker);
    // How long position() is sure to give its last answer, unless readEvents hears of motion.
    std::chrono::milliseconds unchangedFor();
    // Can be read when the server has sent the watch something; then call readEvents.
    int descriptor() const;
    // Takes what the server sent. True when the pointer moved and the last answer no longer
    // holds.
    bool readEvents();
    bool connectionLost() const;

private:
    PointerWatch(xcb_connection_t* connection, xcb_window_t root, std::uint8_t inputOpcode);

    // Takes the events already read (fromSocket: and those waiting on the connection).
    void takeEvents(bool fromSocket);
    void watch(bool on);
    void askAhead(Asker& asker, std::chrono::steady_clock::time_point now);

    xcb_connection_t* m_connection;  // the watch's own, for the motion alone
    xcb_window_t m_root;
    std::uint8_t m_inputOpcode;
    std::mutex m_mutex;
    bool m_watching = false;    // raw motion asked for since the last answer
    bool m_moved = false;       // raw motion came since the last answer
    bool m_askedAhead = false;  // a question is on its way, its answer not yet taken
    std::optional<Point> m_answer;
    // When the question on its way was sent; else when the server last gave m_answer.
    std::chrono::steady_clock::time_point m_askedAt;
};

}  // namespace pomi::platform::x11
