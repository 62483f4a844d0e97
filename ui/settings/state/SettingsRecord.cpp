#include "settings/state/SettingsRecord.h"

namespace pomi::settings {

Json toJson(const SettingsRecord& record) {
    Json multipliers = Json::object();
    for (const auto& [label, factor] : record.monitorWalkSpeedMultipliers) {
        multipliers[label] = factor;
    }
    return Json{{"theme", record.theme},
                {"language", record.language},
                {"allowPetAboveTaskbar", record.allowPetAboveTaskbar},
                {"allowPetInteraction", record.allowPetInteraction},
                {"allowPetClimbing", record.allowPetClimbing},
                {"allowAutoStartUp", record.allowAutoStartUp},
                {"allowOverridePetScale", record.allowOverridePetScale},
                {"petScale", record.petScale},
                {"monitorWalkSpeedMultipliers", std::move(multipliers)},
                {"selectedPetName", record.selectedPetName}};
}

}  // namespace pomi::settings
