#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "result/Result.h"

namespace pomi::update {

enum class HostSystem { Windows, Linux };

// A program started with an argument list, never through a shell. Texts are UTF-8.
struct InstallCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// Windows: Pomi's own installer (an .exe made with NSIS), started as `<file> /S`: it
// installs over the running version without a question and without a window. Other
// packages are refused.
// Linux: the system's handler for the file (xdg-open).
Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package);

}  // namespace pomi::update
