/*
 * Holds two path helpers: one rewrites separators in its own copy of the text, the other opens a
 * path through the desktop.
 */
#include "app/cmd/PathCommands.h"

#include <algorithm>

#include "app/log/Targets.h"

namespace pomi::app {

std::string convertPath(std::string path) {
#ifdef _WIN32
    std::replace(path.begin(), path.end(), '/', '\\');
#endif
    return path;
}

Status openFolder(platform::Desktop& desktop, log::Logger& logger, const std::string& path) {
    const Status status = desktop.openPath(path);
    if (status) {
        logger.info(log::target::kCmd, "Open folder: " + path);
    } else {
        logger.error(log::target::kCmd,
                     "An error occurred when opening '" + path + "': " + status.error());
    }
    // The status is returned after logging so that the caller can report the failure too.
    return status;
}

}  // namespace pomi::app
