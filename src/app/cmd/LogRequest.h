#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/log/Logger.h"

namespace pomi::app {

// "plugin:log|log": one line from a page into the host log, `location` as the target and
// `level` from 1 (trace) to 5 (error).
void registerLogRequest(CommandSurface& surface, log::Logger& logger);

}  // namespace pomi::app
