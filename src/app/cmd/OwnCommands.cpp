/*
 * Binds the application's own commands to the services that carry them out. Each handler unpacks
 * its arguments, calls one service or helper, and turns the outcome into a reply, with fromBool
 * and fromStatus mapping failures to failed commands. The handlers share a single services object;
 * moving or reopening the overlay runs on the worker pool, the rest on the UI thread.
 */
#include "app/cmd/OwnCommands.h"

#include <memory>

#include "app/cmd/MonitorLayout.h"
#include "app/cmd/PathCommands.h"
#include "app/cmd/WindowSize.h"
#include "app/log/Targets.h"
#include "engine/host/CommandNames.h"

namespace pomi::app {

namespace {

// The boolean is the command's answer, so false is still a success; only a Result without a value
// fails.
CommandResult fromBool(const Result<bool>& result) {
    return result ? CommandResult(Json(result.value())) : CommandResult::failure(result.error());
}

// A success has nothing to tell, so the page receives null.
CommandResult fromStatus(const Status& status) {
    return status ? CommandResult(Json(nullptr)) : CommandResult::failure(status.error());
}

CommandSpec onUi(std::function<CommandResult(const CommandCall&)> handler,
                 std::vector<ArgSpec> args = {}) {
    return CommandSpec{std::move(args), RunsOn::UiThread, std::move(handler)};
}

// Takes no argument list, so a pool command that needs arguments must build its CommandSpec
// another way.
CommandSpec onPool(std::function<CommandResult(const CommandCall&)> handler) {
    return CommandSpec{{}, RunsOn::WorkerPool, std::move(handler)};
}

}  // namespace

// The services move into shared ownership because each handler is stored as a copyable function
// and outlives this call. The last handler to be destroyed releases them; whatever they refer to
// must live as long.
void registerOwnCommands(CommandSurface& surface, OwnCommandServices services) {
    auto s = std::make_shared<OwnCommandServices>(std::move(services));

    surface.add(engine::command::kShowPetWindow, onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.showPetWindow());
                }));
    surface.add(engine::command::kHidePetWindow, onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.hidePetWindow());
                }));
    surface.add(engine::command::kTogglePetWindowVisibility, onUi([s](const CommandCall&) {
                    return fromBool(s->windowControl.togglePetWindowVisibility());
                }));
    surface.add(engine::command::kQuitApp, onUi([s](const CommandCall&) {
                    s->exitApplication();
                    return CommandResult(Json(nullptr));
                }));

    // The monitors are read again for each request, so the page sees a display that was plugged in
    // since the last one. An empty array is a successful reply.
    surface.add(engine::command::kGetMonitorLayout, onUi([s](const CommandCall&) {
                    Json records = Json::array();
                    for (const MonitorRecord& record : buildMonitorLayout(s->desktop, s->logger)) {
                        records.push_back(toJson(record));
                    }
                    return CommandResult(std::move(records));
                }));
    // The window measured is the one that sent the request, found by its label, not one named in
    // an argument.
    surface.add(engine::command::kGetWindowLogicalSize, onUi([s](const CommandCall& call) {
                    const Result<WindowSize> size =
                        readWindowSize(s->windows.find(call.callerLabel));
                    if (!size) {
                        s->logger.error(log::target::kCmd,
                                        "get_window_logical_size failed: " + size.error());
                        // The failure goes to the log while the page gets a successful null, so
                        // callers must test for null rather than wait for an error.
                        return CommandResult(Json(nullptr));
                    }
                    return CommandResult(toJson(size.value()));
                }));
    surface.add(engine::command::kRepositionMainWindow, onPool([s](const CommandCall&) {
                    return fromStatus(s->overlayPlacement.reposition());
                }));
    surface.add(engine::command::kReopenMainWindow, onPool([s](const CommandCall&) {
                    return fromStatus(s->overlayPlacement.reopen());
                }));

    // An unreadable cursor is likewise a null reply and not a failed command.
    surface.add(engine::command::kGetMousePosition, onUi([s](const CommandCall&) {
                    return CommandResult(mousePosition(s->desktop, s->logger));
                }));
    // The tracker is shared by all callers, so a request from one window also updates what the
    // next window is told.
    surface.add(engine::command::kGetUserIdleMs, onUi([s](const CommandCall&) {
                    return CommandResult(Json(s->cursorIdle.idleMs()));
                }));

    surface.add(engine::command::kConvertPath,
                onUi(
                    [](const CommandCall& call) {
                        return CommandResult(
                            Json(convertPath(call.args.at("path_str").get<std::string>())));
                    },
                    {{"path_str", ArgType::String}}));
    surface.add(engine::command::kCombineConfigPath,
                onUi(
                    [s](const CommandCall& call) {
                        const auto name = call.args.at("config_name").get<std::string>();
                        // The separators are converted after the folder and name are joined, so
                        // that slashes in either part are covered.
                        return CommandResult(Json(convertPath(s->configFolder.fileText(name))));
                    },
                    {{"config_name", ArgType::String}}));
    surface.add(engine::command::kOpenFolder,
                onUi(
                    [s](const CommandCall& call) {
                        // A folder that did not open is said to the page, which shows it to
                        // the user, rather than answered as if it had opened.
                        return fromStatus(openFolder(s->desktop, s->logger,
                                                     call.args.at("path").get<std::string>()));
                    },
                    {{"path", ArgType::String}}));
}

}  // namespace pomi::app
