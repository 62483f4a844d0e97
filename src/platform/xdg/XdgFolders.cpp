/*
 * Works out the config home from environment values alone, without looking at the disk. configHome
 * reads the variables, while configHomeFrom holds the rules and depends only on its arguments.
 */
#include "platform/xdg/XdgFolders.h"

#include <cstdlib>

namespace pomi::platform::xdg {

namespace {

// Null is an unset variable. An empty one fails as well, because its first character is the
// terminator.
bool isAbsolute(const char* value) {
    return value != nullptr && value[0] == '/';
}

}  // namespace

Result<std::filesystem::path> configHomeFrom(const char* xdgConfigHome, const char* home) {
    // The XDG rules say a relative XDG_CONFIG_HOME is invalid and must be ignored.
    if (isAbsolute(xdgConfigHome)) {
        return std::filesystem::path(xdgConfigHome);
    }
    if (isAbsolute(home)) {
        return std::filesystem::path(home) / ".config";
    }
    return Result<std::filesystem::path>::failure(
        "Cannot determine the configuration folder: neither XDG_CONFIG_HOME nor HOME is set to an "
        "absolute path");
}

Result<std::filesystem::path> configHome() {
    return configHomeFrom(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

}  // namespace pomi::platform::xdg
