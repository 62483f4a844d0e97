/*
 * Picks a resting state in two passes over the pet's available states: first by a fixed
 * preference, then by the pet's own order with the restless states left out.
 */
#include "engine/behaviour/RestState.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/pet/StateNames.h"

namespace pomi::engine {

std::string chooseRestState(const Pet& pet) {
    const auto& states = pet.availableStates;
    const auto has = [&states](std::string_view name) {
        return std::find(states.begin(), states.end(), name) != states.end();
    };
    // Preference beats the pet's order: a pet listing sit before idle still rests in idle.
    for (const std::string_view calm : {StateName::Idle, StateName::Stand, StateName::Sit}) {
        if (has(calm))
            return std::string(calm);
    }
    constexpr std::array<std::string_view, 6> RESTLESS = {StateName::Fall,  StateName::Jump,
                                                          StateName::Drag,  StateName::Climb,
                                                          StateName::Crawl, "bounce"};
    const auto calm =
        std::find_if(states.begin(), states.end(), [&RESTLESS](const std::string& name) {
            return std::find(RESTLESS.begin(), RESTLESS.end(), name) == RESTLESS.end();
        });
    // A pet listing only fall, walk and sleep gets walk, the first that is not restless. If
    // nothing qualifies the answer is idle, even though the pet does not list it.
    return calm != states.end() ? *calm : std::string(StateName::Idle);
}

}  // namespace pomi::engine
