#include "settings/state/PetLoads.h"

#include <algorithm>

#include "engine/BuiltInPets.h"

namespace pomi::settings {

std::vector<engine::PetDefinition> builtInPetsWithIds() {
    std::vector<engine::PetDefinition> pets = engine::builtInPets();
    for (engine::PetDefinition& pet : pets) {
        if (pet.id.empty()) {
            pet.id = pet.name;
        }
    }
    return pets;
}

void loadDefaultPets(SettingsState& state) {
    state.setDefaultPet(builtInPetsWithIds());
}

void loadPets(SettingsState& state) {
    const std::vector<engine::PetDefinition> pets = builtInPetsWithIds();
    if (pets.empty()) {
        state.setPets({});
        return;
    }
    const auto selected = std::find_if(
        pets.begin(), pets.end(),
        [&](const engine::PetDefinition& pet) { return pet.name == state.selectedPetName(); });
    state.setPets({selected != pets.end() ? *selected : pets.front()});
}

}  // namespace pomi::settings
