#pragma once

#include <string_view>

namespace pomi::settings {

// The events between the windows.
enum class AppEvent {
    SettingWindowToPetOverlay,  // a settings change, to the window "main" only
    PetReload,                  // rebuild the overlay's scene, to every window
};

// "settingWindowToPetOverlay", "pet-reload".
std::string_view appEventName(AppEvent event);

}  // namespace pomi::settings
