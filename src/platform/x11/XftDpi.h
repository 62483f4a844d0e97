#pragma once

#include <optional>
#include <string_view>

namespace pomi::platform::x11 {

// The value of "Xft.dpi" in the text of the root window's RESOURCE_MANAGER property
// (lines "name:\tvalue"); nullopt when it is missing or not a positive number.
std::optional<double> xftDpi(std::string_view resources);

// The one scale X11 has for every monitor: Xft.dpi / 96, else 1.
double scaleFromResources(std::string_view resources);

}  // namespace pomi::platform::x11
