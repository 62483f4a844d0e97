#pragma once

#include <ostream>
#include <string_view>

#include "app/conf/ConfigFolder.h"
#include "app/conf/FileStoreRegistry.h"
#include "app/log/Logger.h"
#include "result/Result.h"

namespace pomi::app::conf {

// Writes the default "settings.json" or "pets.json" into the configuration folder when
// nothing at all is at its path. Whatever is there (even an empty or damaged file, or a
// folder of that name) is left untouched, and other names are ignored. Fails only when
// the default cannot be saved. `standardOutput` receives the store insertion error.
Status ensureDefaultFile(std::string_view fileName, const ConfigFolder& folder,
                         FileStoreRegistry& stores, log::Logger& logger,
                         std::ostream& standardOutput);

}  // namespace pomi::app::conf
