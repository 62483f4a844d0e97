#pragma once

#include <optional>
#include <string>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// The picture that stands for a pet in the settings window: the first frame of its
// "stand", "sit" or "idle" state (the first of these it has), else of its first state;
// without frames there, its sheet picture; else nothing. The path is given unchanged.
std::optional<std::string> previewFrame(const engine::PetDefinition& pet);

// The state whose first frame stands for the pet, by the rule above; none without states.
const engine::PetDefinition::State* previewState(const engine::PetDefinition& pet);

}  // namespace pomi::settings
