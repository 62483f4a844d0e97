#include "app/update/InstallCommand.h"
#include "app/update/PathText.h"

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
        return InstallCommand{"xdg-open", {utf8Text(package)}};
    }
    const std::string extension = lowerExtension(package);
    if (extension == ".msi") {
        return InstallCommand{"msiexec", {"/i", utf8Text(package), "/passive"}};
    }
    if (extension == ".exe") {
        return InstallCommand{utf8Text(package), {"/S"}};
    }
    return Result<InstallCommand>::failure("Unknown installer type: " + utf8Text(package));
}

}  // namespace pomi::update
