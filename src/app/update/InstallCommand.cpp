#include "app/update/InstallCommand.h"

#include <algorithm>
#include <cctype>

namespace pomi::update {

namespace {

std::string lowerExtension(const std::filesystem::path& package) {
    std::string extension = package.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package) {
    if (system == HostSystem::Linux) {
        return InstallCommand{"xdg-open", {package.string()}};
    }
    const std::string extension = lowerExtension(package);
    if (extension == ".msi") {
        return InstallCommand{"msiexec", {"/i", package.string(), "/passive"}};
    }
    if (extension == ".exe") {
        return InstallCommand{package.string(), {"/S"}};
    }
    return Result<InstallCommand>::failure("Unknown installer type: " + package.string());
}

}  // namespace pomi::update
