/*
 * Adds three commands that query, enable and disable the start-with-the-OS entry, each passing the
 * work to the desktop and turning its result into a reply. The desktop is held by reference, so it
 * must outlive the handlers.
 */
#include "app/cmd/AutostartRequests.h"

#include <memory>

#include "engine/host/CommandNames.h"

namespace pomi::app {

void registerAutostartRequests(CommandSurface& surface, platform::Desktop& desktop,
                               AutostartEntry entry) {
    // One entry, shared by the three handlers and kept alive by their copies of the pointer after
    // this function returns.
    auto shared = std::make_shared<AutostartEntry>(std::move(entry));
    surface.add(engine::command::kAutostartIsEnabled,
                CommandSpec{{}, RunsOn::UiThread, [&desktop, shared](const CommandCall&) {
                                const Result<bool> enabled =
                                    desktop.isAutostartEnabled(shared->name);
                                // An entry that is off is a successful reply of false; a failure
                                // carries the desktop's error text.
                                return enabled ? CommandResult(Json(enabled.value()))
                                               : CommandResult::failure(enabled.error());
                            }});
    surface.add(engine::command::kAutostartEnable,
                CommandSpec{{}, RunsOn::UiThread, [&desktop, shared](const CommandCall&) {
                                const Status status = desktop.enableAutostart(
                                    shared->name, shared->executable, shared->args);
                                // Success has no value to report, so the reply is JSON null.
                                return status ? CommandResult(Json(nullptr))
                                              : CommandResult::failure(status.error());
                            }});
    surface.add(engine::command::kAutostartDisable,
                CommandSpec{{}, RunsOn::UiThread, [&desktop, shared](const CommandCall&) {
                                const Status status = desktop.disableAutostart(shared->name);
                                return status ? CommandResult(Json(nullptr))
                                              : CommandResult::failure(status.error());
                            }});
}

}  // namespace pomi::app
