#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "app/log/Level.h"

namespace pomi::log {

// "[2024-05-01][09:03:07][target][INFO] message", the time in UTC.
std::string formatLine(std::chrono::system_clock::time_point time, std::string_view target,
                       Level level, std::string_view message);

}  // namespace pomi::log
