/*
 * Keeps error and info messages in separate lists, copied in order of arrival, so a test can
 * compare them afterwards.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/HostLog.h"

namespace pomi::engine::testing {

class FakeHostLog final : public HostLog {
public:
    void error(std::string_view message) override { errors.emplace_back(message); }
    void info(std::string_view message) override { infos.emplace_back(message); }

    std::vector<std::string> errors;
    std::vector<std::string> infos;
};

}  // namespace pomi::engine::testing
