/*
 * Copies a payload's "pets" names into the settings state, and through the writer when there is
 * one; the first name becomes the selected pet.
 */
#include "settings/change/PetsOnDesktop.h"

#include <string>
#include <vector>

#include "settingkeys/SettingsTable.h"

namespace pomi::settings {

void followPetsOnDesktop(const engine::Json& payload, SettingsState& state,
                         SettingsWriter* writer) {
    if (!payload.is_object() || !payload.contains("pets"))
        return;
    const engine::Json& pets = payload["pets"];
    // Turning away an empty list here is what makes names.front() valid below.
    if (pets.empty() || !settingkeys::hasSettingType(pets, settingkeys::SettingType::TextList))
        return;
    std::vector<std::string> names = pets.get<std::vector<std::string>>();
    if (writer != nullptr) {
        writer->writeSetting(std::string(setting::kChosenPetNames.name), pets);
        writer->writeSetting(std::string(setting::kSelectedPetName.name), names.front());
    }
    state.setSelectedPetName(names.front());
    // Comes last because it moves the names away.
    state.setChosenPetNames(std::move(names));
}

}  // namespace pomi::settings
