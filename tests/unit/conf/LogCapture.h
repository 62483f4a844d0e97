#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "app/log/Logger.h"

// A logger with a fixed clock whose lines are kept for inspection.
class LogCapture {
public:
    LogCapture() : m_logger([] { return std::chrono::system_clock::time_point{}; }) {
        m_logger.addSink(
            [this](pomi::log::Level, const std::string& line) { m_lines.push_back(line); });
    }

    pomi::log::Logger& logger() { return m_logger; }
    const std::vector<std::string>& lines() const { return m_lines; }

private:
    pomi::log::Logger m_logger;
    std::vector<std::string> m_lines;
};

// The line a record written at the capture's clock (the epoch) becomes.
inline std::string epochLine(const std::string& targetAndLevel, const std::string& message) {
    return "[1970-01-01][00:00:00]" + targetAndLevel + " " + message;
}
