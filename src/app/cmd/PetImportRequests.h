#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/conf/ConfigFolder.h"

namespace pomi::app {

// "import_pet_pack": `path` (a Shimeji pack's folder or archive, or an eSheep XML file)
// and `takenNames` (the names of the pets the page knows) in; the pets it made
// (`imported`, their names) and what it could not import (`refused`, each a `name` and a
// `reason`) out. Runs on the pool: a pack can take a while to unpack.
void registerPetImportRequests(CommandSurface& surface, const conf::ConfigFolder& folder,
                               log::Logger& logger);

}  // namespace pomi::app
