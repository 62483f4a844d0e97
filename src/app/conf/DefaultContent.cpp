/*
 * Chooses the payload by exact, case-sensitive name, so "Settings.json" gives nullopt; a caller
 * must check for that before using the result.
 */
#include "app/conf/DefaultContent.h"

#include "app/conf/FileNames.h"
#include "settingkeys/SamplePets.h"
#include "settingkeys/SettingsTable.h"

namespace pomi::app::conf {

std::optional<nlohmann::ordered_json> defaultFilePayload(std::string_view fileName) {
    if (fileName == kSettingsFileName) {
        return settingkeys::defaultSettingsRecord();
    }
    if (fileName == kPetsFileName) {
        return settingkeys::samplePets();
    }
    return std::nullopt;
}

}  // namespace pomi::app::conf
