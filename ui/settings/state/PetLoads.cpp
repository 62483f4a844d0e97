/*
 * Fills the state with pets from the built-in list and the user's file. One load publishes
 * everything that can be chosen, the other only the pets to be placed. Both start from the same
 * built-ins and finish in the reply of readCustomPets, so the state must live until then.
 */
#include "settings/state/PetLoads.h"

#include <algorithm>
#include <string>

#include "engine/BuiltInPets.h"
#include "settings/state/ChosenPets.h"
#include "settings/state/PetListFile.h"

namespace pomi::settings {

namespace {

// The built-ins stay in front, which makes the first of them the last resort in loadPets.
std::vector<engine::PetDefinition> joined(std::vector<engine::PetDefinition> builtIns,
                                          std::vector<engine::PetDefinition> own) {
    builtIns.insert(builtIns.end(), std::make_move_iterator(own.begin()),
                    std::make_move_iterator(own.end()));
    return builtIns;
}

}  // namespace

std::vector<engine::PetDefinition> builtInPetsWithIds() {
    std::vector<engine::PetDefinition> pets = engine::builtInPets();
    for (engine::PetDefinition& pet : pets) {
        if (pet.id.empty()) {
            pet.id = pet.name;
        }
    }
    return pets;
}

void loadDefaultPets(engine::PageHost& host, SettingsState& state, std::function<void()> done) {
    std::vector<engine::PetDefinition> builtIns = builtInPetsWithIds();
    // Publishes the built-ins at once, so there is a list while the file is being read; the reply
    // replaces it with the joined one.
    state.setDefaultPet(builtIns);
    readCustomPets(host, builtIns,
                   [&state, builtIns, done = std::move(done)](CustomPets own) mutable {
                       state.setDefaultPet(joined(std::move(builtIns), std::move(own.offered)));
                       state.setUnavailablePets(std::move(own.unavailable));
                       done();
                   });
}

void loadPets(engine::PageHost& host, SettingsState& state, std::function<void()> done) {
    std::vector<engine::PetDefinition> builtIns = builtInPetsWithIds();
    readCustomPets(
        host, builtIns, [&state, builtIns, done = std::move(done)](CustomPets own) mutable {
            const std::vector<engine::PetDefinition> pets =
                joined(std::move(builtIns), std::move(own.offered));
            const auto named = [&pets](const std::string& name) {
                return std::find_if(
                    pets.begin(), pets.end(),
                    [&name](const engine::PetDefinition& pet) { return pet.name == name; });
            };
            SettingsState::PetList placed;
            // The names are taken from the state when the reply arrives, not when the load began.
            // A name without a pet, such as one removed from the file, is skipped.
            for (const std::string& name :
                 chosenPetsOf(state.selectedPetName(), state.chosenPetNames())) {
                if (const auto pet = named(name); pet != pets.end())
                    placed.push_back(*pet);
            }
            // If no chosen name was found, one pet is still placed: the selected one if it exists,
            // else the first of the list.
            if (placed.empty() && !pets.empty()) {
                const auto selected = named(state.selectedPetName());
                placed.push_back(selected != pets.end() ? *selected : pets.front());
            }
            state.setPets(std::move(placed));
            done();
        });
}

}  // namespace pomi::settings
