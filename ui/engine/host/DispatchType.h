#pragma once

#include <optional>
#include <string_view>

namespace pomi::engine {

// The kinds of settings change, in their declared order. They travel from the settings
// window to the overlay as their text values, which sender and receiver compare exactly.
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
    AddPetBeside,  // a pet to the overlay, a pet's name in the settings window: one more of it
    SwitchStepAsideForFullScreen,
};

// "RemovePet" is written without a space, unlike the others.
constexpr std::string_view dispatchTypeValue(DispatchType type) {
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
        case DispatchType::AddPetBeside:
            return "Add pet beside";
        case DispatchType::SwitchStepAsideForFullScreen:
            return "Switch step aside for full-screen windows";
    }
    return {};
}

// The type a received text names; nullopt for a text no type has.
constexpr std::optional<DispatchType> dispatchTypeFromValue(std::string_view text) {
    // The kinds are numbered from 0 without gaps, and the first number past the last has
    // no text, so this walks every kind without a second list of them.
    for (int index = 0;; ++index) {
        const auto type = static_cast<DispatchType>(index);
        const std::string_view value = dispatchTypeValue(type);
        if (value.empty())
            return std::nullopt;
        if (value == text)
            return type;
    }
}

}  // namespace pomi::engine
