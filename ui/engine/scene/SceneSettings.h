#pragma once

#include <map>
#include <string>

namespace pomi::engine {

// The settings the overlay's scene reads once when it is made; afterwards they change only
// through the settings window's events.
struct SceneSettings {
    bool allowPetInteraction = true;
    bool allowPetAboveTaskbar = false;
    bool allowOverridePetScale = true;
    double petScale = 0.6;  // the pet's size factor
    bool allowPetClimbing = false;
    std::map<std::string, double> monitorWalkSpeedMultipliers;  // monitor label -> speed factor
};

}  // namespace pomi::engine
