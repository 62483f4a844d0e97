/*
 * Turns a SettingsRecord into JSON under the names of the settings table, in the order listed
 * here, which the ordered Json type keeps.
 */
#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

Json toJson(const SettingsRecord& record) {
    // Made an object explicitly, so that an empty map is written as {} and not as null.
    Json multipliers = Json::object();
    for (const auto& [label, factor] : record.monitorWalkSpeedMultipliers) {
        multipliers[label] = factor;
    }
    const auto key = [](const settingkeys::SettingKey& setting) {
        return std::string(setting.name);
    };
    // nlohmann reads a braced list as an object when each element is a pair that starts with a
    // string, as all of these are.
    return Json{{key(setting::kTheme), record.theme},
                {key(setting::kLanguage), record.language},
                {key(setting::kAllowPetAboveTaskbar), record.allowPetAboveTaskbar},
                {key(setting::kAllowPetInteraction), record.allowPetInteraction},
                {key(setting::kAllowPetClimbing), record.allowPetClimbing},
                {key(setting::kAllowAutoStartUp), record.allowAutoStartUp},
                {key(setting::kAllowOverridePetScale), record.allowOverridePetScale},
                {key(setting::kPetScale), record.petScale},
                {key(setting::kMonitorWalkSpeedMultipliers), std::move(multipliers)},
                {key(setting::kSelectedPetName), record.selectedPetName}};
}

}  // namespace pomi::settings
