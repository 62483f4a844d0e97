/*
 * Turns the pet list, the pets that cannot be shown and the number of pets on the desktop into the
 * cells and texts of the pets card, and opens the pets folder through the host. Cells and texts
 * are worked out from the arguments alone. Opening the folder takes two host commands, the second
 * sent from the reply to the first.
 */
#include "settings/page/PetCells.h"

#include "engine/host/HostCommands.h"
#include "settingkeys/SettingsTable.h"
#include "settings/page/SelectedPet.h"
#include "settings/state/PetListFile.h"

namespace pomi::settings {

std::vector<PetCellModel> petCells(const std::vector<engine::PetDefinition>& pets,
                                   const std::vector<UnavailablePet>& unavailable,
                                   const std::string& selectedPetName) {
    const engine::PetDefinition* selected = selectedPet(pets, selectedPetName);
    std::vector<PetCellModel> cells;
    for (const engine::PetDefinition& pet : pets) {
        // Compared by address, not by name: selectedPet points into `pets`, so at most one cell is
        // active even when two pets share a name, and its fallback pet is marked as well.
        const bool active = &pet == selected;
        // The cell keeps a pointer into `pets`, so the caller's vector must outlive the cells and
        // must not be changed meanwhile.
        cells.push_back({active ? PetCellModel::Kind::active : PetCellModel::Kind::choice, pet.name,
                         active ? kActiveStatus : "", &pet});
    }
    for (const UnavailablePet& pet : unavailable)
        cells.push_back({PetCellModel::Kind::unavailable, pet.name, pet.reason, nullptr});
    cells.push_back({PetCellModel::Kind::addPet, kAddPetName, kAddPetStatus, nullptr});
    return cells;
}

std::string petsOnDesktopText(std::size_t count) {
    const std::string pets = count == 1 ? "1 pet is" : std::to_string(count) + " pets are";
    if (count >= settingkeys::setting::kMostPets)
        return pets +
               " on the desktop, the most there can be: send one away from its menu to "
               "make room.";
    return pets + " on the desktop. \"+\" adds one more beside them, up to " +
           std::to_string(settingkeys::setting::kMostPets) + ".";
}

std::string addBesideTip(const std::string& name, std::size_t count) {
    if (count >= settingkeys::setting::kMostPets)
        return "There are " + std::to_string(settingkeys::setting::kMostPets) +
               " pets on the desktop already";
    return "Add " + name + " beside the pets on the desktop";
}

void openPetsFolder(engine::PageHost& host,
                    std::function<void(const std::string& folder)> notOpened) {
    // The replies use the host through this pointer, so it must still exist when they are
    // delivered.
    engine::PageHost* page = &host;
    engine::commands::combineConfigPath(
        host, kPetsFileName,
        [page, notOpened = std::move(notOpened)](const engine::CommandReply& reply) {
            if (!reply.ok() || !reply.value().is_string()) {
                page->console().error("[settings] cannot find the pets folder: " +
                                      (reply.ok() ? reply.value().dump() : reply.error()));
                notOpened({});
                return;
            }
            // The reply is the path of the pets file itself, but it is the folder around it that
            // is opened and, on failure, reported.
            const std::string folder = folderOf(reply.value().get<std::string>());
            engine::commands::openFolder(
                *page, folder, [page, folder, notOpened](const engine::CommandReply& opened) {
                    if (!opened.ok()) {
                        page->console().error("[settings] cannot open the pets folder " + folder +
                                              ": " + opened.error());
                        notOpened(folder);
                    }
                });
        });
}

}  // namespace pomi::settings
