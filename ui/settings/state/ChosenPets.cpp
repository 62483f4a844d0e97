/*
 * Works on the names alone, without checking that such pets exist or that a name occurs only once.
 */
#include "settings/state/ChosenPets.h"

#include <algorithm>
#include <cstddef>

#include "settingkeys/SettingsTable.h"

namespace pomi::settings {

std::vector<std::string> chosenPetsOf(const std::string& selectedPetName,
                                      const std::vector<std::string>& chosenPetNames) {
    if (chosenPetNames.empty() || chosenPetNames.front() != selectedPetName)
        return {selectedPetName};
    // The cut takes names from the end, so the selected pet in front stays.
    const std::size_t kept = std::min(chosenPetNames.size(), settingkeys::setting::kMostPets);
    return {chosenPetNames.begin(), chosenPetNames.begin() + static_cast<std::ptrdiff_t>(kept)};
}

}  // namespace pomi::settings
