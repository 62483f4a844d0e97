#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/cmd/EventBus.h"

namespace pomi::app {

// "event:emit" with `event`, `payload` and an optional `target` window label (all windows
// when absent). Listening is not a request: pages listen on the bus directly.
void registerEventRequests(CommandSurface& surface, EventBus& bus);

}  // namespace pomi::app
