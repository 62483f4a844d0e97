/*
 * Registers the window commands, all of them on the UI thread because Qt widgets may be used only
 * there. Most handlers are wrapped by `withWindow`, which looks the label up in the registry and
 * either fails or passes the live widget to a small body. The registry and the desktop are held by
 * reference, so both must outlive the registered handlers.
 */
#include "app/cmd/WindowRequests.h"

#include <functional>

#include "app/utils/BringToFront.h"
#include "app/utils/ClickThrough.h"
#include "engine/host/CommandNames.h"

namespace pomi::app {

void registerWindowRequests(CommandSurface& surface, WindowRegistry& windows,
                            platform::Desktop& desktop) {
    const ArgSpec label{"label", ArgType::String};
    // Turns a body that needs a widget into a command handler. The lookup happens on each call,
    // not at registration, so a window may appear or go away between calls and no widget pointer
    // is kept.
    const auto withWindow =
        [&windows](const std::function<CommandResult(QWidget&, const Json&)>& body) {
            // `body` is copied into the handler because the parameter it came from is gone once
            // registration ends; capturing it by reference would dangle.
            return [&windows, body](const CommandCall& call) {
                const auto name = call.args.at("label").get<std::string>();
                QWidget* window = windows.find(name);
                // The body takes a reference, so a null result has to end the call here.
                if (window == nullptr) {
                    return CommandResult::failure("window " + name + " not found");
                }
                return body(*window, call.args);
            };
        };

    // Registered without `withWindow`: an unknown label is a valid question here and gives false,
    // where the wrapper would give a failure.
    surface.add(
        engine::command::kWindowExists,
        CommandSpec{{label}, RunsOn::UiThread, [&windows](const CommandCall& call) {
                        return CommandResult(Json(
                            windows.find(call.args.at("label").get<std::string>()) != nullptr));
                    }});
    surface.add(engine::command::kWindowIsVisible,
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                return CommandResult(Json(w.isVisible()));
                            })});
    surface.add(engine::command::kWindowShow,
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                w.show();
                                return CommandResult(Json(nullptr));
                            })});
    surface.add(engine::command::kWindowHide,
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                w.hide();
                                return CommandResult(Json(nullptr));
                            })});
    surface.add(engine::command::kWindowFocus,
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                focusWindow(w);
                                return CommandResult(Json(nullptr));
                            })});
    surface.add(engine::command::kWindowSetClickThrough,
                CommandSpec{{label, {"on", ArgType::Boolean}},
                            RunsOn::UiThread,
                            withWindow([&desktop](QWidget& w, const Json& args) {
                                // Unlike show and hide, this step reports a Status, so its error
                                // is passed on to the caller.
                                const Status status =
                                    setClickThrough(desktop, w, args.at("on").get<bool>());
                                return status ? CommandResult(Json(nullptr))
                                              : CommandResult::failure(status.error());
                            })});
}

}  // namespace pomi::app
