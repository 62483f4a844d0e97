/*
 * Gathers the current values of the settings state into the structure an engine scene takes.
 */
#include "settings/state/SceneSettingsFrom.h"

namespace pomi::settings {

engine::SceneSettings sceneSettingsFrom(const SettingsState& state) {
    // Designated initialisers must follow the order in which SceneSettings declares its members,
    // so reordering them there stops this from compiling.
    return engine::SceneSettings{
        .allowPetInteraction = state.allowPetInteraction(),
        .allowPetAboveTaskbar = state.allowPetAboveTaskbar(),
        .allowOverridePetScale = state.allowOverridePetScale(),
        .petScale = state.petScale(),
        .allowPetClimbing = state.allowPetClimbing(),
        .stepAsideForFullScreen = state.stepAsideForFullScreen(),
        .monitorWalkSpeedMultipliers = state.monitorWalkSpeedMultipliers(),
    };
}

}  // namespace pomi::settings
