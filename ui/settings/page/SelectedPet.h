#pragma once

#include <string>
#include <vector>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// The pet the settings window shows: the built-in pet named `selectedPetName`, else the
// first built-in pet, else none (nullptr). Points into `defaultPet`.
const engine::PetDefinition* selectedPet(const std::vector<engine::PetDefinition>& defaultPet,
                                         const std::string& selectedPetName);

}  // namespace pomi::settings
