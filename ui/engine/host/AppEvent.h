#pragma once

#include <string>
#include <string_view>

namespace pomi::engine {

// The events between the windows.
enum class AppEvent {
    SettingWindowToPetOverlay,  // a settings change, to the window "main" only
    PetReload,                  // rebuild the overlay's scene, to every window
    PetsOnDesktop,              // the overlay's pets after one was sent away, to every window
    FullScreenMonitors,         // the labels of the monitors a full-screen window covers, to "main"
    FullScreenMonitorsAsked,    // the overlay's scene asks the host for them, to every window
};

constexpr std::string_view appEventName(AppEvent event) {
    switch (event) {
        case AppEvent::SettingWindowToPetOverlay:
            return "settingWindowToPetOverlay";
        case AppEvent::PetReload:
            return "pet-reload";
        case AppEvent::PetsOnDesktop:
            return "pets-on-desktop";
        case AppEvent::FullScreenMonitors:
            return "full-screen-monitors";
        case AppEvent::FullScreenMonitorsAsked:
            return "full-screen-monitors-asked";
    }
    return {};
}

// The name as the host's listen and emit calls take it.
inline std::string appEventText(AppEvent event) {
    return std::string(appEventName(event));
}

}  // namespace pomi::engine
