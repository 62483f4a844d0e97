#include "app/update/InstallCommand.h"
#include "files/PathText.h"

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

Result<InstallCommand> installCommandFor(HostSystem system, const std::filesystem::path& package,
                                         const std::string& systemRoot) {
    const Result<std::string> packageText = files::pathToText(package);
    if (!packageText) {
        return Result<InstallCommand>::failure("Cannot install " + files::pathForMessage(package) +
                                               ": " + packageText.error());
    }
    if (system == HostSystem::Linux) {
        return InstallCommand{"xdg-open", {packageText.value()}};
    }
    if (lowerExtension(package) != ".msi") {
        return Result<InstallCommand>::failure("Only .msi packages can be installed: " +
                                               files::pathForMessage(package));
    }
    if (systemRoot.empty()) {
        return Result<InstallCommand>::failure("Cannot find msiexec: SystemRoot is not set");
    }
    std::string root = systemRoot;
    while (!root.empty() && (root.back() == '\\' || root.back() == '/')) {
        root.pop_back();
    }
    return InstallCommand{root + "\\System32\\msiexec.exe",
                          {"/i", packageText.value(), "/passive"}};
}

}  // namespace pomi::update
