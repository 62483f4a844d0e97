#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "petimport/ImportedPet.h"
#include "result/Result.h"

namespace pomi::petimport {

// The "pets.json" record of an imported pet whose frames were written as
// `<pictureFolder>/frame-<n>.png` (relative to the configuration folder).
nlohmann::ordered_json petRecord(const ImportedPet& pet, const std::string& pictureFolder);

// The file's name for frame `index` (from 0).
std::string frameFileName(std::size_t index);

// The pet list with `records` appended to its "app" list; `existing` is the file's text,
// none when there is no file yet. Fails, changing nothing, when the text is not a pet list,
// so that an import never overwrites a file the user is still mending.
Result<std::string> appendPetRecords(const std::optional<std::string>& existing,
                                     const std::vector<nlohmann::ordered_json>& records);

// The names already used in a pet list's text (none when it cannot be read).
std::vector<std::string> petNamesIn(const std::string& text);

}  // namespace pomi::petimport
