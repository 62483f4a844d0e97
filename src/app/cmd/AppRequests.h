#pragma once

#include <string>

#include "app/cmd/CommandSurface.h"

namespace pomi::app {

// "app:version": the application's version text.
void registerAppRequests(CommandSurface& surface, const std::string& version);

}  // namespace pomi::app
