/*
 * Lays a pet's behavior record over the default tunables. fromJson walks a table of the number
 * keys, then reads the map of monitor factors by itself; a bad value costs only its own entry and
 * is reported to the caller's list.
 */
#include "engine/behaviour/BehaviourTunables.h"

namespace pomi::engine {

namespace {

using Json = nlohmann::ordered_json;

struct NumberKey {
    const char* name;
    double BehaviourTunables::*field;
};

// A new number field needs a row here, or its override is ignored without a report.
constexpr NumberKey NUMBER_KEYS[] = {
    {"energyDrainRate", &BehaviourTunables::energyDrainRate},
    {"energyRestoreAmount", &BehaviourTunables::energyRestoreAmount},
    {"restlessnessRate", &BehaviourTunables::restlessnessRate},
    {"walkStreakBonus", &BehaviourTunables::walkStreakBonus},
    {"walkChance", &BehaviourTunables::walkChance},
    {"baseSleepChance", &BehaviourTunables::baseSleepChance},
    {"walkSpeedMultiplier", &BehaviourTunables::walkSpeedMultiplier},
};

void report(std::vector<std::string>* problems, std::string problem) {
    // The list is optional; without one, problems are dropped.
    if (problems)
        problems->push_back(std::move(problem));
}

}  // namespace

BehaviourTunables BehaviourTunables::fromJson(const Json& overrides,
                                              std::vector<std::string>* problems) {
    // Starting from the full defaults means that each early return still gives a complete set.
    BehaviourTunables behavior = DEFAULT_BEHAVIOR;
    if (overrides.is_null())
        return behavior;
    if (!overrides.is_object()) {
        report(problems, "behavior is not an object");
        return behavior;
    }
    for (const NumberKey& key : NUMBER_KEYS) {
        const auto it = overrides.find(key.name);
        if (it == overrides.end())
            continue;
        // Null is not the same as absent: without baseSleepChance the value stays 800 / 1200,
        // about 0.67, while null makes it 1 / 1200, about 0.0008.
        if (it->is_null()) {
            behavior.*key.field = NULL_BEHAVIOR.*key.field;
        } else if (it->is_number()) {
            behavior.*key.field = it->get<double>();
        } else {
            report(problems, std::string("behavior \"") + key.name + "\" is not a number");
        }
    }
    // A null map is passed over without a report and leaves the default, empty map.
    if (const auto it = overrides.find("monitorWalkSpeedMultipliers");
        it != overrides.end() && !it->is_null()) {
        if (!it->is_object()) {
            report(problems, "behavior \"monitorWalkSpeedMultipliers\" is not a map");
        } else {
            for (const auto& [label, factor] : it->items()) {
                if (factor.is_number()) {
                    behavior.monitorWalkSpeedMultipliers[label] = factor.get<double>();
                } else {
                    report(problems, "behavior \"monitorWalkSpeedMultipliers\" entry \"" + label +
                                         "\" is not a number");
                }
            }
        }
    }
    return behavior;
}

}  // namespace pomi::engine
