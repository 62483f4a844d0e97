#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/host/Console.h"
#include "engine/host/HostLog.h"

namespace pomi::engine::testing {

// A page's console whose lines are kept with their level, as "warn: text".
class RecordingConsole final : public Console {
public:
    void log(std::string_view message) override { lines.push_back("log: " + std::string(message)); }
    void warn(std::string_view message) override {
        lines.push_back("warn: " + std::string(message));
    }
    void error(std::string_view message) override {
        lines.push_back("error: " + std::string(message));
    }

    std::vector<std::string> lines;
};

// The host's log as a page writes to it, each level kept apart.
class RecordingHostLog final : public HostLog {
public:
    void error(std::string_view message) override { errors.emplace_back(message); }
    void info(std::string_view message) override { infos.emplace_back(message); }
    // Kept with the others: which lines a load asks for is what the tests look at; the
    // host's log keeps them to one per start.
    void errorOnce(std::string_view message) override { errors.emplace_back(message); }
    void infoOnce(std::string_view message) override { infos.emplace_back(message); }

    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

}  // namespace pomi::engine::testing
