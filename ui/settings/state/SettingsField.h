#pragma once

namespace pomi::settings {

// The fields of a window's settings state, as views watch them.
enum class SettingsField {
    language,
    theme,
    allowPetAboveTaskbar,
    petVisible,
    allowAutoStartUp,
    allowPetInteraction,
    allowPetClimbing,
    allowOverridePetScale,
    petScale,
    monitorWalkSpeedMultipliers,
    selectedPetName,
    chosenPetNames,
    stepAsideForFullScreen,
    pets,
    defaultPet,
    unavailablePets,
};

}  // namespace pomi::settings
