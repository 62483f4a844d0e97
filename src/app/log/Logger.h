#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/log/Level.h"

namespace pomi::log {

// The host log: every record becomes one line, handed whole to every sink in the same
// order. Safe from any thread; there is no level filter.
class Logger {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    // A sink receives the formatted line without a line break.
    using Sink = std::function<void(Level level, const std::string& line)>;

    explicit Logger(Clock clock = [] { return std::chrono::system_clock::now(); });

    void addSink(Sink sink);

    void write(Level level, std::string_view target, std::string_view message);
    void info(std::string_view target, std::string_view message) {
        write(Level::Info, target, message);
    }
    void error(std::string_view target, std::string_view message) {
        write(Level::Error, target, message);
    }
    // Writes the line unless a line of this level and message was written this way since
    // the start, from whatever target: a fault in the user's files is told once, however
    // many windows and reloads meet it.
    void writeOncePerStart(Level level, std::string_view target, std::string_view message);

private:
    void writeLocked(Level level, std::string_view target, std::string_view message);

    std::mutex m_mutex;
    Clock m_clock;
    std::vector<Sink> m_sinks;
    std::set<std::pair<Level, std::string>, std::less<>> m_writtenOnce;
};

}  // namespace pomi::log
