/*
 * Formats a record once and hands the same line to the sinks in the order they were added, all
 * under one mutex. A sink runs with that mutex held, so it must not log through the same Logger.
 */
#include "app/log/Logger.h"

#include <utility>

#include "app/log/LineFormat.h"

namespace pomi::log {

Logger::Logger(Clock clock) : m_clock(std::move(clock)) {}

void Logger::addSink(Sink sink) {
    const std::lock_guard lock(m_mutex);
    m_sinks.push_back(std::move(sink));
}

void Logger::writeOncePerStart(Level level, std::string_view target, std::string_view message) {
    const std::lock_guard lock(m_mutex);
    // emplace tests and records in one step; a pair already stored gives false.
    if (m_writtenOnce.emplace(level, std::string(message)).second) {
        writeLocked(level, target, message);
    }
}

void Logger::write(Level level, std::string_view target, std::string_view message) {
    const std::lock_guard lock(m_mutex);
    writeLocked(level, target, message);
}

void Logger::writeLocked(Level level, std::string_view target, std::string_view message) {
    const std::string line = formatLine(m_clock(), target, level, message);
    for (const Sink& sink : m_sinks) {
        sink(level, line);
    }
}

}  // namespace pomi::log
