#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/PageHost.h"
#include "settings/state/PetListCheck.h"

namespace pomi::settings {

inline constexpr const char* kActiveStatus = "Active";
inline constexpr const char* kAddPetName = "Add a pet";
inline constexpr const char* kAddPetStatus = "Import one, or open the pets folder";
inline constexpr const char* kAddPetTip =
    "Import a Shimeji pack (a folder, .zip, .7z or .rar) or an eSheep animations.xml, or drop "
    "one on this card. Or put your pet's pictures in the pets folder and describe the pet in "
    "pets.json, then press Reload. The README's \"Make your own pet\" shows how.";

// One cell of the pets card.
struct PetCellModel {
    enum class Kind {
        active,       // the selected pet
        choice,       // another pet that can be chosen
        unavailable,  // a pet of pets.json that cannot be shown; the status says why
        addPet,       // the last cell: imports a pet or opens the configuration folder
    };
    Kind kind = Kind::choice;
    std::string name;
    std::string status;
    const engine::PetDefinition* pet = nullptr;  // into the pet list; none for the others
};

// The cells in order: every pet of `pets` (the built-in ones, then the user's own), the
// selected one "Active"; then the pets that cannot be shown; then "Add a pet".
std::vector<PetCellModel> petCells(const std::vector<engine::PetDefinition>& pets,
                                   const std::vector<UnavailablePet>& unavailable,
                                   const std::string& selectedPetName);

inline constexpr const char* kFolderNotOpened =
    "Pomi could not open the pets folder. Open it yourself to add a pet:";
inline constexpr const char* kFolderNotFound = "Pomi could not find the pets folder.";
// The line under the cells: how many pets are on the desktop, and at the limit that no
// more can join.
std::string petsOnDesktopText(std::size_t count);
// The tooltip of a cell's "+", for the pet `name`.
std::string addBesideTip(const std::string& name, std::size_t count);

// Opens the configuration folder, where "pets.json" and the user's pictures live, with the
// host's open-folder command. A failure is written to the page's console and handed to
// `notOpened` with the folder (empty when the host could not say where it is), so that
// the page can show it.
void openPetsFolder(engine::PageHost& host,
                    std::function<void(const std::string& folder)> notOpened);

}  // namespace pomi::settings
