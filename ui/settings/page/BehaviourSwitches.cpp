/*
 * Reads the on/off value of a behaviour row from the settings state, chosen by the field the row
 * names.
 */
#include "settings/page/BehaviourSwitches.h"

#include <stdexcept>
#include <string>

namespace pomi::settings {

bool isSwitchedOn(const BehaviourSwitch& behaviour, const SettingsState& state) {
    switch (behaviour.field) {
        case SettingsField::allowPetClimbing:
            return state.allowPetClimbing();
        case SettingsField::allowPetInteraction:
            return state.allowPetInteraction();
        case SettingsField::allowPetAboveTaskbar:
            return state.allowPetAboveTaskbar();
        case SettingsField::stepAsideForFullScreen:
            return state.stepAsideForFullScreen();
        // A row whose field has no case above ends in the throw, so a new entry in
        // kBehaviourSwitches needs its case here too.
        default:
            break;
    }
    throw std::logic_error("no switch shows the setting of \"" + std::string(behaviour.label) +
                           "\"");
}

}  // namespace pomi::settings
