#pragma once

#include <string>

#include "app/conf/ConfigFolder.h"
#include "app/log/Logger.h"

namespace pomi::app::conf {

// The settings the host itself reads; the members hold the fallbacks.
struct HostSettings {
    std::string theme = "dark";
    std::string language = "en";
    bool allowPetAboveTaskbar = false;
    bool allowPetInteraction = true;
    friend bool operator==(const HostSettings&, const HostSettings&) = default;
};

// Reads "settings.json" anew. A file that cannot be read or parsed logs an error and
// gives all fallbacks; a missing or mistyped key gives its own fallback silently.
// Never writes the file.
HostSettings readHostSettings(const ConfigFolder& folder, log::Logger& logger);

}  // namespace pomi::app::conf
