#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/PageHost.h"
#include "settings/state/SettingsState.h"

namespace pomi::settings {

// A fresh copy of the built-in pets, each with `id` set to its name where it has none.
std::vector<engine::PetDefinition> builtInPetsWithIds();

// The "defaultPets" load: the built-in pets into `defaultPet` at once; then, once
// "pets.json" is read, the user's pets that can be shown after them and those that cannot
// into `unavailablePets`. `done` follows, later on the page's thread.
void loadDefaultPets(engine::PageHost& host, SettingsState& state, std::function<void()> done);

// The "pets" load: among the built-in pets and the user's own, those named by
// `chosenPetNames` that exist, in order, as the list of pets to place; when none of them
// exists, the one named by `selectedPetName`, else the first built-in pet (empty when
// there are no pets at all). `done` follows once it is set, later on the page's thread.
void loadPets(engine::PageHost& host, SettingsState& state, std::function<void()> done);

}  // namespace pomi::settings
