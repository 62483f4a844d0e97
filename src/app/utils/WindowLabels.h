#pragma once

namespace pomi::app {

// The two windows, looked up by these labels each time they are needed.
inline constexpr const char* kPetOverlayLabel = "main";
inline constexpr const char* kSettingsLabel = "setting";

}  // namespace pomi::app
