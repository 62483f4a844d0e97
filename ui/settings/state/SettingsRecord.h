#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "settingkeys/SettingsTable.h"

namespace pomi::settings {

using Json = nlohmann::ordered_json;
namespace setting = settingkeys::setting;

// The persisted settings: the member "app" of "settings.json". The member initialisers are
// the default record, the settings table's defaults.
struct SettingsRecord {
    std::string theme{setting::kTheme.defaultText};
    std::string language{setting::kLanguage.defaultText};
    bool allowPetAboveTaskbar = setting::kAllowPetAboveTaskbar.defaultFlag;
    bool allowPetInteraction = setting::kAllowPetInteraction.defaultFlag;
    bool allowPetClimbing = setting::kAllowPetClimbing.defaultFlag;
    bool allowAutoStartUp = setting::kAllowAutoStartUp.defaultFlag;
    bool allowOverridePetScale = setting::kAllowOverridePetScale.defaultFlag;
    double petScale = setting::kPetScale.defaultNumber;         // the pet's size factor
    std::map<std::string, double> monitorWalkSpeedMultipliers;  // monitor label -> speed factor
    std::string selectedPetName{setting::kSelectedPetName.defaultText};
    // Beyond the default file, so toJson leaves them out.
    std::vector<std::string> chosenPetNames;  // as the file has them; see chosenPetsOf
    bool stepAsideForFullScreen = setting::kStepAsideForFullScreen.defaultFlag;
};

// The record's keys of the default file, in its order.
Json toJson(const SettingsRecord& record);

}  // namespace pomi::settings
