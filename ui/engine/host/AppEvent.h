#pragma once

#include <string>
#include <string_view>

namespace pomi::engine {

// The events between the windows.
enum class AppEvent {
    SettingWindowToPetOverlay,  // a settings change, to the window "main" only
    PetReload,                  // rebuild the overlay's scene, to every window
    PetsOnDesktop,              // the overlay's pets after one was sent away, to every window
};

constexpr std::string_view appEventName(AppEvent event) {
    switch (event) {
        case AppEvent::SettingWindowToPetOverlay:
            return "settingWindowToPetOverlay";
        case AppEvent::PetReload:
            return "pet-reload";
        case AppEvent::PetsOnDesktop:
            return "pets-on-desktop";
    }
    return {};
}

// The name as the host's listen and emit calls take it.
inline std::string appEventText(AppEvent event) {
    return std::string(appEventName(event));
}

}  // namespace pomi::engine
