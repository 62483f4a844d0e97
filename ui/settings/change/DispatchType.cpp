/*
 * Maps each kind of settings change to the text that stands for it between windows. The views
 * point at string literals, so they stay valid for the whole run.
 */
#include "settings/change/DispatchType.h"

namespace pomi::settings {

std::string_view dispatchTypeValue(DispatchType type) {
    // There is no default case, so compilers that check switches over enumerations can point out a
    // kind added without a text.
    switch (type) {
        case DispatchType::ChangeAppLanguage:
            return "Change app language";
        case DispatchType::ChangeAppTheme:
            return "Change app theme";
        case DispatchType::SwitchAutoWindowStartUp:
            return "Switch auto window start up";
        case DispatchType::SwitchPetAboveTaskbar:
            return "Switch pet above taskbar";
        case DispatchType::SwitchAllowPetInteraction:
            return "Switch allow pet interaction";
        case DispatchType::SwitchAllowPetClimbing:
            return "Switch allow pet climbing";
        case DispatchType::AddPet:
            return "Add pet";
        case DispatchType::RemovePet:
            return "RemovePet";
        case DispatchType::OverridePetScale:
            return "Override pet scale";
        case DispatchType::ChangePetScale:
            return "Change pet scale";
        case DispatchType::ChangeSelectedPet:
            return "Change selected pet";
        case DispatchType::ChangeMonitorWalkSpeedMultipliers:
            return "Change monitor walk speed multipliers";
    }
    // Reached only by a value outside the enumeration, which gives an empty text.
    return {};
}

}  // namespace pomi::settings
