#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pomi::engine {

// The tunables of a pet's behaviour. A definition's `behavior` record may override each
// one; a key it sets to null takes its value in NULL_BEHAVIOR instead.
struct BehaviourTunables {
    double energyDrainRate = 0.005;         // energy lost per second of idling
    double energyRestoreAmount = 0.8;       // energy gained on waking
    double restlessnessRate = 0.0005;       // restlessness gained per second of idling
    double walkStreakBonus = 0.05;          // walk chance added per walk streak step
    double walkChance = 0.15;               // walk chance added at full restlessness
    double baseSleepChance = 800.0 / 1200;  // sleep chance per decision at zero energy
    double walkSpeedMultiplier = 1;         // factor on the walking speed
    std::map<std::string, double>
        monitorWalkSpeedMultipliers;  // monitor label -> factor; absent counts 1

    // The defaults with a definition's `behavior` record laid over them. Values of the
    // wrong type keep the default; each one is named in `problems`.
    static BehaviourTunables fromJson(const nlohmann::ordered_json& overrides,
                                      std::vector<std::string>* problems = nullptr);
};

inline const BehaviourTunables DEFAULT_BEHAVIOR{};

// What each key set to null stands for.
inline const BehaviourTunables NULL_BEHAVIOR{
    .energyDrainRate = 0.001,
    .energyRestoreAmount = 0.8,
    .restlessnessRate = 0.0005,
    .walkStreakBonus = 0.05,
    .walkChance = 0.15,
    .baseSleepChance = 1.0 / 1200,
    .walkSpeedMultiplier = 0,  // walks on the spot
    .monitorWalkSpeedMultipliers = {},
};

}  // namespace pomi::engine
