/*
 * Works out which program and arguments install a package on the given system, without starting
 * anything.
 */
#include "app/update/InstallCommand.h"
#include "app/update/PathText.h"

#include <algorithm>
#include <cctype>

namespace pomi::update {

namespace {

// Lower case lets "Setup.MSI" through the check. std::tolower needs a non-negative value, hence
// the unsigned char.
std::string lowerExtension(const std::filesystem::path& package) {
    std::string extension = package.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package,
                                         const std::string& systemRoot) {
    if (system == HostSystem::Linux) {
        // Linux returns here, so the extension and `systemRoot` are checked for Windows alone.
        return InstallCommand{"xdg-open", {utf8Text(package)}};
    }
    if (lowerExtension(package) != ".msi") {
        return Result<InstallCommand>::failure("Only .msi packages can be installed: " +
                                               utf8Text(package));
    }
    // With an empty root the path would start at "\System32" on the current drive.
    if (systemRoot.empty()) {
        return Result<InstallCommand>::failure("Cannot find msiexec: SystemRoot is not set");
    }
    std::string root = systemRoot;
    // Trailing separators are cut so that none is doubled: "C:\Windows\" becomes
    // "C:\Windows\System32\msiexec.exe".
    while (!root.empty() && (root.back() == '\\' || root.back() == '/')) {
        root.pop_back();
    }
    // The package path stays one argument even if it contains spaces.
    return InstallCommand{root + "\\System32\\msiexec.exe", {"/i", utf8Text(package), "/passive"}};
}

}  // namespace pomi::update
