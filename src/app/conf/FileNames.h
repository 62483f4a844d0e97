#pragma once

#include <string_view>

// The files of the configuration folder.
namespace pomi::app::conf {
inline constexpr std::string_view kSettingsFileName = "settings.json";
inline constexpr std::string_view kPetsFileName = "pets.json";
inline constexpr std::string_view kLogFileName = "Pomi.log";
}  // namespace pomi::app::conf
