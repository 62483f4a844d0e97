#pragma once

#include <string>

#include "app/log/Logger.h"
#include "platform/Desktop.h"

namespace pomi::app {

// Native separators: on Windows every '/' becomes '\'; elsewhere the path is unchanged.
std::string convertPath(std::string path);

// Opens a path with the system's default handler and logs the outcome, which it returns.
Status openFolder(platform::Desktop& desktop, log::Logger& logger, const std::string& path);

}  // namespace pomi::app
