#pragma once

#include <nlohmann/json.hpp>

namespace pomi::settingkeys {

// The three sample pets the first start writes into "pets.json": examples of the record
// form whose pictures the program does not ship. A record equal to one of them is an
// example the user has not touched, not a pet of theirs that fails.
const nlohmann::ordered_json& samplePets();
bool isSamplePet(const nlohmann::ordered_json& record);

}  // namespace pomi::settingkeys
