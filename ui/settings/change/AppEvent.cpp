/*
 * Gives each window event the exact text it is sent under; a value outside the enumeration gives
 * an empty view.
 */
#include "settings/change/AppEvent.h"

namespace pomi::settings {

std::string_view appEventName(AppEvent event) {
    switch (event) {
        case AppEvent::SettingWindowToPetOverlay:
            return "settingWindowToPetOverlay";
        case AppEvent::PetReload:
            return "pet-reload";
    }
    return {};
}

}  // namespace pomi::settings
