#pragma once

#include "app/cmd/CommandSurface.h"

namespace pomi::app {

// "fs:exists" and "fs:read_text", each with an absolute `path`.
void registerFileRequests(CommandSurface& surface);

}  // namespace pomi::app
