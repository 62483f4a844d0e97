#pragma once

#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// A fresh copy of the built-in pets, each with `id` set to its name where it has none.
std::vector<engine::PetDefinition> builtInPetsWithIds();

// The "defaultPets" load: the built-in pets into `defaultPet`.
void loadDefaultPets(SettingsState& state);

// The "pets" load: the built-in pet named by `selectedPetName`, else the first one, as the
// list of pets to place (empty when there are no built-in pets).
void loadPets(SettingsState& state);

}  // namespace pomi::settings
