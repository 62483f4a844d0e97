/*
 * Passes a line from a page to the host's logger. The handler checks the level first and writes
 * nothing when it is refused.
 */
#include "app/cmd/LogRequest.h"

#include <string>

#include "engine/host/CommandNames.h"

namespace pomi::app {

void registerLogRequest(CommandSurface& surface, log::Logger& logger) {
    surface.add(
        engine::command::kLog,
        CommandSpec{{{"level", ArgType::Number},
                     {"message", ArgType::String},
                     {"location", ArgType::String}},
                    RunsOn::UiThread,
                    [&logger](const CommandCall& call) {
                        // JSON numbers may carry a fraction, so the level is read as a double and
                        // compared with its truncated self: 2.5 truncates to 2, a valid level, but
                        // 2.5 differs from 2.0 and is refused, while 3.0 passes.
                        const auto number = call.args.at("level").get<double>();
                        const auto level = log::levelFromNumber(static_cast<long long>(number));
                        if (!level ||
                            number != static_cast<double>(static_cast<long long>(number))) {
                            return CommandResult::failure("invalid log level " +
                                                          call.args.at("level").dump() +
                                                          ": expected 1 (trace) to 5 (error)");
                        }
                        // The level is dereferenced only after the check above has ruled out an
                        // empty one.
                        logger.write(*level, call.args.at("location").get<std::string>(),
                                     call.args.at("message").get<std::string>());
                        return CommandResult(Json(nullptr));
                    }});
}

}  // namespace pomi::app
