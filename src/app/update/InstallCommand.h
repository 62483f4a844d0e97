#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Result.h"

namespace pomi::update {

enum class HostSystem { Windows, Linux };

// A program started with an argument list, never through a shell. Texts are UTF-8.
struct InstallCommand {
    std::string program;
    std::vector<std::string> arguments;
};

// Windows: an MSI runs as `msiexec /i <file> /passive`, an NSIS installer (.exe) with `/S`.
// Linux: the system's handler for the file (xdg-open).
Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package);

}  // namespace pomi::update
