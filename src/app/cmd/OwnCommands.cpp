/*
 * Registers the application's own commands, tying each name to a handler that calls a service and
 * wraps the outcome as a reply. The handlers share one services struct, and the helper that builds
 * the spec settles their thread: repositioning and reopening the main window run on the worker
 * pool, the others on the UI thread. Some failures are passed to the page as errors, while others
 * are only logged and answered with null.
 */
#include "app/cmd/OwnCommands.h"

#include <memory>

#include "app/cmd/MonitorLayout.h"
#include "app/cmd/PathCommands.h"
#include "app/cmd/WindowSize.h"
#include "app/log/Targets.h"

namespace pomi::app {

namespace {

// A false from the service is still a successful reply; only an error fails the command.
CommandResult fromBool(const Result<bool>& result) {
    return result ? CommandResult(Json(result.value())) : CommandResult::failure(result.error());
}

// A status has no value to send, so success becomes null.
CommandResult fromStatus(const Status& status) {
    return status ? CommandResult(Json(nullptr)) : CommandResult::failure(status.error());
}

CommandSpec onUi(std::function<CommandResult(const CommandCall&)> handler,
                 std::vector<ArgSpec> args = {}) {
    return CommandSpec{std::move(args), RunsOn::UiThread, std::move(handler)};
}

// What these handlers call runs off the UI thread and must cope with that.
CommandSpec onPool(std::function<CommandResult(const CommandCall&)> handler) {
    return CommandSpec{{}, RunsOn::WorkerPool, std::move(handler)};
}

}  // namespace

void registerOwnCommands(CommandSurface& surface, OwnCommandServices services) {
    // Each handler copies this pointer, so the struct outlives this function and lasts as long as
    // the commands do. The references inside it do not extend the life of what they refer to.
    auto s = std::make_shared<OwnCommandServices>(std::move(services));

    surface.add("show_pet_window", onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.showPetWindow());
                }));
    surface.add("hide_pet_window", onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.hidePetWindow());
                }));
    surface.add("toggle_pet_window_visibility", onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.togglePetWindowVisibility());
                }));
    surface.add("quit_app", onUi([s](const CommandCall&) {
                    // The reply is built only after this callback has returned.
                    s->exitApplication();
                    return CommandResult(Json(nullptr));
                }));

    surface.add("get_monitor_layout", onUi([s](const CommandCall&) {
                    // Starts as an explicit array, so that no monitors gives [] and not null.
                    Json records = Json::array();
                    for (const MonitorRecord& record : buildMonitorLayout(s->desktop, s->logger)) {
                        records.push_back(toJson(record));
                    }
                    return CommandResult(std::move(records));
                }));
    surface.add("get_window_logical_size", onUi([s](const CommandCall& call) {
                    // The window measured is the one that sent the call, found by its label, so
                    // two windows can get different answers.
                    const Result<WindowSize> size =
                        readWindowSize(s->windows.find(call.callerLabel));
                    if (!size) {
                        s->logger.error(log::target::kCmd,
                                        "get_window_logical_size failed: " + size.error());
                        // The error goes to the log only; the page sees a successful reply of
                        // null.
                        return CommandResult(Json(nullptr));
                    }
                    return CommandResult(toJson(size.value()));
                }));
    surface.add("reposition_main_window", onPool([s](const CommandCall&) {
                    return fromStatus(s->overlayPlacement.reposition());
                }));
    surface.add("reopen_main_window", onPool([s](const CommandCall&) {
                    return fromStatus(s->overlayPlacement.reopen());
                }));

    surface.add("get_mouse_position", onUi([s](const CommandCall&) {
                    return CommandResult(mousePosition(s->desktop, s->logger));
                }));
    // One CursorIdle serves all windows, so a call from one of them also updates the position that
    // the next caller is compared with.
    surface.add("get_user_idle_ms", onUi([s](const CommandCall&) {
                    return CommandResult(Json(s->cursorIdle.idleMs()));
                }));

    surface.add("convert_path", onUi(
                                    [](const CommandCall& call) {
                                        return CommandResult(Json(convertPath(
                                            call.args.at("path_str").get<std::string>())));
                                    },
                                    {{"path_str", ArgType::String}}));
    surface.add("combine_config_path",
                onUi(
                    [s](const CommandCall& call) {
                        const auto name = call.args.at("config_name").get<std::string>();
                        // The separators are converted last, over the whole path, so that the file
                        // name and the folder part end up in the same style.
                        return CommandResult(Json(convertPath(s->configFolder.fileText(name))));
                    },
                    {{"config_name", ArgType::String}}));
    surface.add("open_folder", onUi(
                                   [s](const CommandCall& call) {
                                       // The outcome is only logged, so the page gets null whether
                                       // or not the folder opened.
                                       openFolder(s->desktop, s->logger,
                                                  call.args.at("path").get<std::string>());
                                       return CommandResult(Json(nullptr));
                                   },
                                   {{"path", ArgType::String}}));
}

}  // namespace pomi::app
