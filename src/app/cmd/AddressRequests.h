#pragma once

#include <string>

#include "app/cmd/CommandSurface.h"
#include "platform/Desktop.h"

namespace pomi::app {

// Addresses the pages may hand to the system: mail, telephone, web.
bool isOpenableAddress(const std::string& address);

// "shell:open" with `address`: opens it with the system's handler when it is allowed.
void registerAddressRequests(CommandSurface& surface, platform::Desktop& desktop);

}  // namespace pomi::app
