/*
 * Picks one state of a pet and uses its first frame as the preview, with the sheet picture as
 * second choice. Only the picked state is searched for frames: if "stand" has none, "sit" is not
 * tried.
 */
#include "settings/page/PreviewFrame.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/pet/StateNames.h"

namespace pomi::settings {

const engine::PetDefinition::State* previewState(const engine::PetDefinition& pet) {
    constexpr std::array kPreferred{engine::StateName::Stand, engine::StateName::Sit,
                                    engine::StateName::Idle};
    // The outer loop goes over the names, so preference beats the order of the pet's states: with
    // "idle" listed before "sit", "sit" still wins.
    for (const std::string_view name : kPreferred) {
        const auto found = std::find_if(pet.states.begin(), pet.states.end(),
                                        [name](const auto& state) { return state.first == name; });
        if (found != pet.states.end()) {
            return &*found;
        }
    }
    return pet.states.empty() ? nullptr : &pet.states.front();
}

std::optional<std::string> previewFrame(const engine::PetDefinition& pet) {
    if (const auto* state = previewState(pet);
        state != nullptr && state->second.frames && !state->second.frames->empty()) {
        return state->second.frames->front();
    }
    if (!pet.imageSrc.empty()) {
        return pet.imageSrc;
    }
    return std::nullopt;
}

}  // namespace pomi::settings
