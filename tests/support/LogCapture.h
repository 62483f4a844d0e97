#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "app/log/Logger.h"

namespace pomi::test {

// A logger at a fixed instant whose lines are kept for assertions.
class LogCapture {
public:
    // 2024-05-01 09:03:07 UTC
    static constexpr std::chrono::system_clock::time_point kInstant{
        std::chrono::seconds(1714554187)};
    static constexpr const char* kStamp = "[2024-05-01][09:03:07]";

    LogCapture() : logger([] { return kInstant; }) {
        logger.addSink([this](log::Level, const std::string& line) {
            const std::lock_guard lock(m_mutex);
            m_lines.push_back(line);
        });
    }

    // Lines without their time stamp: "[target][LEVEL] message".
    std::vector<std::string> lines() const {
        const std::lock_guard lock(m_mutex);
        std::vector<std::string> stripped;
        for (const std::string& line : m_lines) {
            stripped.push_back(line.substr(std::string(kStamp).size()));
        }
        return stripped;
    }

    log::Logger logger;

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
};

}  // namespace pomi::test
