/*
 * Registers the page commands that find a window by its label and then query, show, hide, focus or
 * change it. Each handler is a lambda handed to the surface and marked to run on the UI thread.
 * The ones that act on a window go through a shared wrapper, which resolves the label first and
 * passes the body a widget reference. The handlers hold references to the registry and the
 * desktop, so both must outlive them.
 */
#include "app/cmd/WindowRequests.h"

#include <functional>

#include "app/utils/BringToFront.h"
#include "app/utils/ClickThrough.h"

namespace pomi::app {

void registerWindowRequests(CommandSurface& surface, WindowRegistry& windows,
                            platform::Desktop& desktop) {
    const ArgSpec label{"label", ArgType::String};
    // Turns a body that needs a widget into a complete handler. The label is looked up on each
    // call, not at registration, so windows added or removed later are taken into account.
    const auto withWindow =
        [&windows](const std::function<CommandResult(QWidget&, const Json&)>& body) {
            // The body is copied into the handler, because the parameter refers to a temporary
            // that is gone once registration has finished.
            return [&windows, body](const CommandCall& call) {
                const auto name = call.args.at("label").get<std::string>();
                QWidget* window = windows.find(name);
                if (window == nullptr) {
                    return CommandResult::failure("window " + name + " not found");
                }
                return body(*window, call.args);
            };
        };

    surface.add(
        "window:exists",
        CommandSpec{{label}, RunsOn::UiThread, [&windows](const CommandCall& call) {
                        // A missing window is an ordinary answer here, so the wrapper, which would
                        // turn it into a failure, is not used.
                        return CommandResult(Json(
                            windows.find(call.args.at("label").get<std::string>()) != nullptr));
                    }});
    surface.add("window:is_visible",
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                return CommandResult(Json(w.isVisible()));
                            })});
    surface.add("window:show",
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                w.show();
                                return CommandResult(Json(nullptr));
                            })});
    surface.add("window:hide",
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                w.hide();
                                return CommandResult(Json(nullptr));
                            })});
    surface.add("window:focus",
                CommandSpec{{label}, RunsOn::UiThread, withWindow([](QWidget& w, const Json&) {
                                focusWindow(w);
                                return CommandResult(Json(nullptr));
                            })});
    surface.add("window:set_click_through",
                CommandSpec{{label, {"on", ArgType::Boolean}},
                            RunsOn::UiThread,
                            withWindow([&desktop](QWidget& w, const Json& args) {
                                // The desktop call can fail, so its error text goes back to the
                                // page; success answers null, as show and hide do.
                                const Status status =
                                    setClickThrough(desktop, w, args.at("on").get<bool>());
                                return status ? CommandResult(Json(nullptr))
                                              : CommandResult::failure(status.error());
                            })});
}

}  // namespace pomi::app
