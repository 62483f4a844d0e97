/*
 * Answers page requests that read the disk: whether a path exists, a file's text, and the sizes of
 * many pictures. The handlers run on the worker pool so that slow disks do not hold up the UI
 * thread, and they capture nothing, so they share no state between calls.
 */
#include "app/cmd/FileRequests.h"

#include <filesystem>

#include "app/cmd/PictureHeaders.h"
#include "app/conf/TextFile.h"
#include "engine/host/CommandNames.h"
#include "files/PathText.h"

namespace pomi::app {

void registerFileRequests(CommandSurface& surface) {
    const ArgSpec path{"path", ArgType::String};
    surface.add(engine::command::kFsExists,
                CommandSpec{{path}, RunsOn::WorkerPool, [](const CommandCall& call) {
                                // The error_code overload reports trouble here instead of
                                // throwing; a path that cannot be examined is answered as false,
                                // the same as a missing one.
                                std::error_code error;
                                const bool exists = std::filesystem::exists(
                                    files::pathFromText(call.args.at("path").get<std::string>()),
                                    error);
                                return CommandResult(Json(exists && !error));
                            }});
    surface.add(engine::command::kFsReadText,
                CommandSpec{{path}, RunsOn::WorkerPool, [](const CommandCall& call) {
                                const Result<std::string> text = conf::readTextFile(
                                    files::pathFromText(call.args.at("path").get<std::string>()));
                                // A failed read becomes a failed command with its reason, so an
                                // empty file, answered as an empty string, stays distinct from it.
                                return text ? CommandResult(Json(text.value()))
                                            : CommandResult::failure(text.error());
                            }});
    // One request for all the pictures of the pet list: thousands of pets cost the UI
    // thread one reply, and the files are read on the pool.
    surface.add(
        engine::command::kFsPictureHeaders,
        CommandSpec{{{"paths", ArgType::Any}}, RunsOn::WorkerPool, [](const CommandCall& call) {
                        const Json& paths = call.args.at("paths");
                        // ArgType::Any says nothing about the shape, so the list is checked here
                        // before it is walked.
                        if (!paths.is_array()) {
                            return CommandResult::failure("paths must be a list of paths");
                        }
                        return CommandResult(pictureHeaders(paths));
                    }});
}

}  // namespace pomi::app
