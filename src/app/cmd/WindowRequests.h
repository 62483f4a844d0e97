#pragma once

#include "app/cmd/CommandSurface.h"
#include "app/utils/WindowRegistry.h"
#include "platform/Desktop.h"

namespace pomi::app {

// Window lookup by label for the pages: "window:exists", "window:show", "window:hide",
// "window:focus" and "window:set_click_through", each with `label`.
void registerWindowRequests(CommandSurface& surface, WindowRegistry& windows,
                            platform::Desktop& desktop);

}  // namespace pomi::app
