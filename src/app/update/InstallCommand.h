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

// Windows: only MSI packages, run as `<systemRoot>\System32\msiexec.exe /i <file> /passive`
// (progress shown, no questions). msiexec goes by its full path, since a bare name is
// looked up in the program's and the current folder first. An .exe installer is refused:
// there is no common switch for a passive install, and /S would hide the progress.
// `systemRoot` is the Windows folder (%SystemRoot%), UTF-8.
// Linux: the system's handler for the file (xdg-open).
Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package,
                                         const std::string& systemRoot = {});

}  // namespace pomi::update
