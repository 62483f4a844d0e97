/*
 * Looks a pet up by its exact name and falls back to the first in the list, so the result is null
 * only for an empty list; among equal names the first match wins.
 */
#include "settings/page/SelectedPet.h"

#include <algorithm>

namespace pomi::settings {

const engine::PetDefinition* selectedPet(const std::vector<engine::PetDefinition>& defaultPet,
                                         const std::string& selectedPetName) {
    const auto named = std::find_if(defaultPet.begin(), defaultPet.end(),
                                    [&](const auto& pet) { return pet.name == selectedPetName; });
    if (named != defaultPet.end()) {
        return &*named;
    }
    return defaultPet.empty() ? nullptr : &defaultPet.front();
}

}  // namespace pomi::settings
