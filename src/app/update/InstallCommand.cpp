/*
 * Chooses a program and its arguments from the host system and the package path, without starting
 * anything. The path must convert to text on either system before the extension is considered.
 */
#include "app/update/InstallCommand.h"
#include "files/PathText.h"

#include <algorithm>
#include <cctype>

namespace pomi::update {

namespace {

std::string lowerExtension(const std::filesystem::path& package) {
    std::string extension = package.extension().string();
    // tolower needs a value in the unsigned char range, hence the parameter type; "Setup.EXE"
    // gives ".exe".
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package) {
    const Result<std::string> packageText = files::pathToText(package);
    if (!packageText) {
        return Result<InstallCommand>::failure("Cannot install " + files::pathForMessage(package) +
                                               ": " + packageText.error());
    }
    // This branch returns before the extension test, so it takes a package of any type.
    if (system == HostSystem::Linux) {
        return InstallCommand{"xdg-open", {packageText.value()}};
    }
    if (lowerExtension(package) != ".exe") {
        return Result<InstallCommand>::failure("Only .exe installers can be installed: " +
                                               files::pathForMessage(package));
    }
    return InstallCommand{packageText.value(), {"/S"}};
}

}  // namespace pomi::update
