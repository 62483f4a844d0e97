#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

#include "app/cmd/CommandSurface.h"
#include "app/log/Logger.h"
#include "platform/Desktop.h"

namespace pomi::app {

// How long the user has left the pointer alone: as the system tells it where it does,
// else how long the cursor has stayed still, measured only between calls.
class CursorIdle {
public:
    explicit CursorIdle(platform::Desktop& desktop);

    // Milliseconds since the first call that saw the cursor where it is now; 0 on the first
    // call, after a movement, or when the cursor cannot be read.
    std::uint64_t idleMs();

private:
    struct State {
        std::int32_t last_x = 0;
        std::int32_t last_y = 0;
        std::uint64_t last_move_ms = 0;  // wall clock, ms since 1970; 0: nothing seen yet
    };

    platform::Desktop& m_desktop;
    std::mutex m_mutex;
    State m_state;
};

// The cursor, or nullopt with an error line in the log.
std::optional<platform::Point> readCursor(platform::Desktop& desktop, log::Logger& logger);
// The reply of get_mouse_position: {clientX, clientY}, or null with an error line.
Json mousePosition(platform::Desktop& desktop, log::Logger& logger);

}  // namespace pomi::app
