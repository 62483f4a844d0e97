/*
 * Lets a page emit an event on the bus, to one window or to all. The handler only chooses between
 * the bus's two emit methods by the shape of `target`; the bus calls listeners later, so the null
 * reply says that the event was accepted, not that it was handled.
 */
#include "app/cmd/EventRequests.h"

#include "engine/host/CommandNames.h"

namespace pomi::app {

void registerEventRequests(CommandSurface& surface, EventBus& bus) {
    surface.add(engine::command::kEventEmit,
                CommandSpec{{{"event", ArgType::String}, {"payload", ArgType::Any}},
                            RunsOn::UiThread,
                            [&bus](const CommandCall& call) {
                                const auto event = call.args.at("event").get<std::string>();
                                const Json& payload = call.args.at("payload");
                                // The argument list above does not declare `target`, so it is
                                // looked up with find, where at would throw when it is absent. An
                                // explicit null counts as absent; a number such as 3 is refused.
                                const auto target = call.args.find("target");
                                if (target == call.args.end() || target->is_null()) {
                                    bus.emitToAll(event, payload);
                                } else if (target->is_string()) {
                                    bus.emitTo(target->get<std::string>(), event, payload);
                                } else {
                                    return CommandResult::failure("invalid event target " +
                                                                  target->dump() +
                                                                  ": expected a window label");
                                }
                                return CommandResult(Json(nullptr));
                            }});
}

}  // namespace pomi::app
