#pragma once

#include <array>
#include <string_view>

#include "engine/host/DispatchType.h"
#include "settings/state/SettingsField.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// A toggle row for something the pet may do: its label, the setting it shows and the change
// a click on it makes.
struct BehaviourSwitch {
    std::string_view label;
    SettingsField field;
    engine::DispatchType change;
};

// In the order the general page shows them.
inline constexpr std::array kBehaviourSwitches{
    BehaviourSwitch{"Climb walls", SettingsField::allowPetClimbing,
                    engine::DispatchType::SwitchAllowPetClimbing},
    BehaviourSwitch{"Let me touch the pet", SettingsField::allowPetInteraction,
                    engine::DispatchType::SwitchAllowPetInteraction},
    BehaviourSwitch{"Walk in front of the panel", SettingsField::allowPetAboveTaskbar,
                    engine::DispatchType::SwitchPetAboveTaskbar},
    BehaviourSwitch{"Step aside for full-screen windows", SettingsField::stepAsideForFullScreen,
                    engine::DispatchType::SwitchStepAsideForFullScreen},
};

// Whether the switch shows as on: the state's value of its setting.
bool isSwitchedOn(const BehaviourSwitch& behaviour, const SettingsState& state);

}  // namespace pomi::settings
