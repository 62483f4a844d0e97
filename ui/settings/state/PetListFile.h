#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/PageHost.h"
#include "settings/state/PetListCheck.h"

namespace pomi::settings {

inline constexpr const char* kPetsFileName = "pets.json";

// The folder of a file path (either separator); empty for a bare name.
std::string folderOf(const std::string& path);

// Reads the user's pets from "pets.json" in the configuration folder through the host and
// checks them, pictures included. Each pet that cannot be shown is logged in one line; a
// damaged file counts as one such pet, named after the file. A missing file means no pets
// of the user's own. The file is only read, never written. Answers later, on the page's
// thread.
void readCustomPets(engine::PageHost& host, std::vector<engine::PetDefinition> builtIns,
                    std::function<void(CustomPets pets)> done);

}  // namespace pomi::settings
