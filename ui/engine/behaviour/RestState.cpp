#include "engine/behaviour/RestState.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace pomi::engine {

std::string chooseRestState(const Pet& pet) {
    const auto& states = pet.availableStates;
    const auto has = [&states](std::string_view name) {
        return std::find(states.begin(), states.end(), name) != states.end();
    };
    for (const char* calm : {"idle", "stand", "sit"}) {
        if (has(calm))
            return calm;
    }
    constexpr std::array<std::string_view, 6> RESTLESS = {"fall",  "jump",  "drag",
                                                          "climb", "crawl", "bounce"};
    const auto calm =
        std::find_if(states.begin(), states.end(), [&RESTLESS](const std::string& name) {
            return std::find(RESTLESS.begin(), RESTLESS.end(), name) == RESTLESS.end();
        });
    return calm != states.end() ? *calm : "idle";
}

}  // namespace pomi::engine
