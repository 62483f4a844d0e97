#pragma once

#include <nlohmann/json.hpp>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// A pet record as it travels to the overlay: the fields the pet gives, under the names
// PetDefinition::fromJson reads, so the overlay reads back the same pet.
nlohmann::ordered_json petRecordJson(const engine::PetDefinition& pet);

}  // namespace pomi::settings
