/*
 * Adds one command that answers with the version text, copied into the handler so it outlives the
 * caller's string.
 */
#include "app/cmd/AppRequests.h"

#include "engine/host/CommandNames.h"

namespace pomi::app {

void registerAppRequests(CommandSurface& surface, const std::string& version) {
    surface.add(engine::command::kAppVersion,
                CommandSpec{{}, RunsOn::UiThread, [version](const CommandCall&) {
                                return CommandResult(Json(version));
                            }});
}

}  // namespace pomi::app
