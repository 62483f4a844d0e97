#pragma once

#include <string_view>

namespace pomi::settings {

// The kinds of settings change, in their declared order. They travel between the windows
// as their text values (dispatchTypeValue), which sender and receiver compare exactly.
enum class DispatchType {
    ChangeAppLanguage,
    ChangeAppTheme,
    SwitchAutoWindowStartUp,
    SwitchPetAboveTaskbar,
    SwitchAllowPetInteraction,
    SwitchAllowPetClimbing,
    AddPet,
    RemovePet,
    OverridePetScale,
    ChangePetScale,
    ChangeSelectedPet,
    ChangeMonitorWalkSpeedMultipliers,
};

// "Change app language", ..., "RemovePet" (without a space, unlike the others), ...
std::string_view dispatchTypeValue(DispatchType type);

}  // namespace pomi::settings
