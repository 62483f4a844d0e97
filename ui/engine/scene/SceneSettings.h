#pragma once

#include <map>
#include <string>

#include "settingkeys/SettingsTable.h"

namespace pomi::engine {

// The settings the overlay's scene reads once when it is made; afterwards they change only
// through the settings window's events.
struct SceneSettings {
    bool allowPetInteraction = settingkeys::setting::kAllowPetInteraction.defaultFlag;
    bool allowPetAboveTaskbar = settingkeys::setting::kAllowPetAboveTaskbar.defaultFlag;
    bool allowOverridePetScale = settingkeys::setting::kAllowOverridePetScale.defaultFlag;
    double petScale = settingkeys::setting::kPetScale.defaultNumber;  // the pet's size factor
    bool allowPetClimbing = settingkeys::setting::kAllowPetClimbing.defaultFlag;
    bool stepAsideForFullScreen = settingkeys::setting::kStepAsideForFullScreen.defaultFlag;
    std::map<std::string, double> monitorWalkSpeedMultipliers;  // monitor label -> speed factor
};

}  // namespace pomi::engine
