#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/cmd/CommandSurface.h"
#include "platform/Desktop.h"

namespace pomi::app {

// The start-with-the-OS entry: its name and what it runs.
struct AutostartEntry {
    std::string name;
    std::filesystem::path executable;
    std::vector<std::string> args;
};

// "plugin:autostart|is_enabled", "enable" and "disable".
void registerAutostartRequests(CommandSurface& surface, platform::Desktop& desktop,
                               AutostartEntry entry);

}  // namespace pomi::app
