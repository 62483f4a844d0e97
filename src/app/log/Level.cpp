/*
 * Converts log levels to the words printed in log lines, and request numbers to levels.
 */
#include "app/log/Level.h"

namespace pomi::log {

std::string_view levelWord(Level level) {
    switch (level) {
        case Level::Trace:
            return "TRACE";
        case Level::Debug:
            return "DEBUG";
        case Level::Info:
            return "INFO";
        case Level::Warn:
            return "WARN";
        case Level::Error:
            return "ERROR";
    }
    return "INFO";
}

std::optional<Level> levelFromNumber(long long number) {
    // The cast below would accept any number, so the range has to match the enumerators: 5 gives
    // Error, 6 gives nullopt.
    if (number < 1 || number > 5) {
        return std::nullopt;
    }
    return static_cast<Level>(number);
}

}  // namespace pomi::log
