#pragma once

#include <optional>
#include <string_view>

namespace pomi::log {

// Numbered as the pages' log request numbers them (1 trace … 5 error).
enum class Level { Trace = 1, Debug = 2, Info = 3, Warn = 4, Error = 5 };

std::string_view levelWord(Level level);
std::optional<Level> levelFromNumber(long long number);

}  // namespace pomi::log
