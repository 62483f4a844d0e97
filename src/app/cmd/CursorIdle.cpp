/*
 * Answers how long the user has been idle, taking the system's own figure when there is one and
 * otherwise comparing the cursor with the position remembered from an earlier call. It also reads
 * the cursor for the mouse position reply, which leaves that remembered position alone.
 */
#include "app/cmd/CursorIdle.h"

#include <chrono>

#include "app/log/Targets.h"

namespace pomi::app {

namespace {

std::uint64_t millisecondsSinceEpoch(std::chrono::system_clock::time_point now) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    return ms < 0 ? 0 : static_cast<std::uint64_t>(ms);
}

}  // namespace

CursorIdle::CursorIdle(platform::Desktop& desktop) : m_desktop(desktop) {}

std::uint64_t CursorIdle::idleMs() {
    if (const auto idle = m_desktop.inputIdleTime()) {
        return idle->count() < 0 ? 0 : static_cast<std::uint64_t>(idle->count());
    }
    const std::uint64_t now = millisecondsSinceEpoch(m_desktop.wallClock());
    const std::optional<platform::Point> cursor = m_desktop.cursorPosition();
    if (!cursor) {
        return 0;
    }
    const std::lock_guard lock(m_mutex);
    // A stored time of 0 marks an empty state, so a cursor at 0,0 on the first call is not taken
    // for one that has stayed still.
    if (m_state.last_move_ms != 0 && cursor->x == m_state.last_x && cursor->y == m_state.last_y) {
        // The clock can be set back, and another thread can store a later time before this one
        // gets the lock; unsigned subtraction would then wrap. Stored 5000 and now 8000 gives
        // 3000, now 4000 gives 0.
        return now >= m_state.last_move_ms ? now - m_state.last_move_ms : 0;
    }
    m_state = State{cursor->x, cursor->y, now};
    return 0;
}

std::optional<platform::Point> readCursor(platform::Desktop& desktop, log::Logger& logger) {
    std::optional<platform::Point> cursor = desktop.cursorPosition();
    if (!cursor) {
        logger.error(log::target::kCmd, "Error getting mouse position");
    }
    return cursor;
}

Json mousePosition(platform::Desktop& desktop, log::Logger& logger) {
    const std::optional<platform::Point> cursor = readCursor(desktop, logger);
    if (!cursor) {
        return nullptr;
    }
    return Json{{"clientX", cursor->x}, {"clientY", cursor->y}};
}

}  // namespace pomi::app
