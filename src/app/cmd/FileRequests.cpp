/*
 * Answers two read-only file queries from pages, on the worker pool so that a slow disk does not
 * hold up the UI thread. Neither keeps any state between calls.
 */
#include "app/cmd/FileRequests.h"

#include <filesystem>

#include "app/conf/PathText.h"
#include "app/conf/TextFile.h"

namespace pomi::app {

void registerFileRequests(CommandSurface& surface) {
    const ArgSpec path{"path", ArgType::String};
    surface.add("fs:exists",
                CommandSpec{{path}, RunsOn::WorkerPool, [](const CommandCall& call) {
                                // With an error code the check reports trouble here instead of
                                // throwing, so a path that cannot be examined is answered with
                                // false, not with a failed command.
                                std::error_code error;
                                const bool exists = std::filesystem::exists(
                                    conf::pathFromText(call.args.at("path").get<std::string>()),
                                    error);
                                return CommandResult(Json(exists && !error));
                            }});
    surface.add("fs:read_text",
                CommandSpec{{path}, RunsOn::WorkerPool, [](const CommandCall& call) {
                                const Result<std::string> text = conf::readTextFile(
                                    conf::pathFromText(call.args.at("path").get<std::string>()));
                                // Here an error does fail the command, and the reader's text goes
                                // to the page.
                                return text ? CommandResult(Json(text.value()))
                                            : CommandResult::failure(text.error());
                            }});
}

}  // namespace pomi::app
