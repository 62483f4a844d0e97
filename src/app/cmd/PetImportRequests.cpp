/*
 * Runs a pet pack import for a page and reports which pets were made and which were refused. The
 * handler gathers the request, lets importPack do the work with a saving function it is handed,
 * then logs the successes and builds the reply.
 */
#include "app/cmd/PetImportRequests.h"

#include "app/log/Targets.h"
#include "engine/host/CommandNames.h"
#include "files/PathText.h"
#include "files/SafeSave.h"
#include "petimport/PackImport.h"

namespace pomi::app {

void registerPetImportRequests(CommandSurface& surface, const conf::ConfigFolder& folder,
                               log::Logger& logger) {
    surface.add(
        engine::command::kImportPetPack,
        CommandSpec{
            {{"path", ArgType::String}, {"takenNames", ArgType::Any}},
            RunsOn::WorkerPool,
            [configFolder = folder.path(), &logger](const CommandCall& call) {
                petimport::ImportRequest request;
                request.pack = files::pathFromText(call.args.at("path").get<std::string>());
                request.configFolder = configFolder;
                // Entries that are not strings are skipped silently; they do not fail the import.
                for (const Json& name : call.args.at("takenNames")) {
                    if (name.is_string())
                        request.takenNames.push_back(name.get<std::string>());
                }
                // The importer writes through this callback, so how a file reaches the disk is
                // decided here.
                const petimport::ImportOutcome outcome = petimport::importPack(
                    request, [](const std::filesystem::path& path, std::string_view bytes) {
                        return files::saveFileSafely(path, bytes);
                    });
                Json refused = Json::array();
                for (const petimport::ImportProblem& problem : outcome.refused)
                    refused.push_back(Json{{"name", problem.name}, {"reason", problem.reason}});
                for (const std::string& name : outcome.imported)
                    logger.info(log::target::kCmd, "Imported pet \"" + name + "\" from " +
                                                       call.args.at("path").get<std::string>());
                // Refusals are part of a successful reply, since one pack may yield both imported
                // and refused pets; the page has to look at `refused` itself.
                return CommandResult(Json{{"imported", outcome.imported}, {"refused", refused}});
            }});
}

}  // namespace pomi::app
