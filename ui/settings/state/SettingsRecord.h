#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace pomi::settings {

using Json = nlohmann::ordered_json;

// The persisted settings: the member "app" of "settings.json". The member initialisers are
// the default record, the same values as the default settings file.
struct SettingsRecord {
    std::string theme = "dark";
    std::string language = "en";
    bool allowPetAboveTaskbar = false;
    bool allowPetInteraction = true;
    bool allowPetClimbing = false;
    bool allowAutoStartUp = false;
    bool allowOverridePetScale = true;
    double petScale = 0.6;                                      // the pet's size factor
    std::map<std::string, double> monitorWalkSpeedMultipliers;  // monitor label -> speed factor
    std::string selectedPetName = "Pomi";
};

// The record in the order of the default file.
Json toJson(const SettingsRecord& record);

}  // namespace pomi::settings
