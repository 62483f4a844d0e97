#pragma once

#include <string>

namespace pomi::settings {

// A multiplier as the slider rows show it: two decimals, a trailing ".00" dropped, then
// "x" (0.6 -> "0.60x", 1 -> "1x", 1.25 -> "1.25x").
std::string multiplierText(double value);

}  // namespace pomi::settings
