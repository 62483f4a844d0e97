/*
 * Answers a version request with the text given at registration, which the handler copies so the
 * caller's string may go away.
 */
#include "app/cmd/AppRequests.h"

namespace pomi::app {

void registerAppRequests(CommandSurface& surface, const std::string& version) {
    surface.add("app:version", CommandSpec{{}, RunsOn::UiThread, [version](const CommandCall&) {
                                               return CommandResult(Json(version));
                                           }});
}

}  // namespace pomi::app
