#include "settings/state/PetListFile.h"

#include <map>
#include <memory>

#include "engine/host/HostCommands.h"
#include "json/JsonErrorText.h"
#include "json/JsonNesting.h"

namespace pomi::settings {

namespace {

using engine::CommandReply;
using engine::Json;
using PetsRead = std::function<void(CustomPets pets)>;

// Both windows read the file, at start and at each reload; the host keeps each line to
// one per start.
void report(engine::PageHost& host, const CustomPets& pets) {
    for (const engine::PetDefinition& pet : pets.offered)
        host.hostLog().infoOnce("Pet \"" + pet.name + "\" is offered from " + kPetsFileName);
    for (const UnavailablePet& pet : pets.unavailable)
        host.hostLog().errorOnce("Pet \"" + pet.name + "\" is not offered: " + pet.reason);
}

void fileUnusable(engine::PageHost& host, const std::string& reason, const PetsRead& done) {
    CustomPets pets;
    pets.unavailable.push_back({kPetsFileName, reason});
    report(host, pets);
    done(std::move(pets));
}

// Asks the host about every picture at once and settles when the last answer is in.
void lookForPictures(engine::PageHost& host, std::vector<PetCandidate> candidates,
                     const PetsRead& done) {
    const std::vector<std::string> pictures = picturesToLookFor(candidates);
    struct Search {
        std::vector<PetCandidate> candidates;
        std::map<std::string, bool> found;
        std::size_t waiting = 0;
    };
    auto search = std::make_shared<Search>(Search{std::move(candidates), {}, pictures.size()});
    engine::PageHost* page = &host;
    const auto settle = [page, search, done] {
        CustomPets pets =
            settlePetCandidates(std::move(search->candidates),
                                [&](const std::string& path) { return search->found[path]; });
        report(*page, pets);
        done(std::move(pets));
    };
    if (pictures.empty()) {
        settle();
        return;
    }
    for (const std::string& picture : pictures) {
        engine::commands::fsExists(
            host, picture, [search, picture, settle](const CommandReply& reply) {
                search->found[picture] = reply.ok() && reply.value() == Json(true);
                if (--search->waiting == 0)
                    settle();
            });
    }
}

void readList(engine::PageHost& host, const std::string& path,
              std::vector<engine::PetDefinition> builtIns, const PetsRead& done) {
    engine::PageHost* page = &host;
    engine::commands::fsReadText(
        host, path, [page, path, builtIns = std::move(builtIns), done](const CommandReply& reply) {
            if (!reply.ok()) {
                fileUnusable(*page, "cannot be read: " + reply.error(), done);
                return;
            }
            const std::string text =
                reply.value().is_string() ? reply.value().get<std::string>() : std::string();
            if (json::textNestedTooDeep(text)) {
                fileUnusable(*page, "is not valid JSON: " + json::nestingError(), done);
                return;
            }
            Json parsed;
            try {
                parsed = Json::parse(text);
            } catch (const Json::exception& error) {
                fileUnusable(*page, json::notValidJson(error.what()), done);
                return;
            }
            if (!parsed.is_object() || !parsed.contains("app") || !parsed["app"].is_array()) {
                fileUnusable(*page, "holds no list of pets under \"app\"", done);
                return;
            }
            lookForPictures(*page, readPetCandidates(parsed["app"], folderOf(path), builtIns),
                            done);
        });
}

}  // namespace

std::string folderOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void readCustomPets(engine::PageHost& host, std::vector<engine::PetDefinition> builtIns,
                    std::function<void(CustomPets pets)> done) {
    engine::PageHost* page = &host;
    engine::commands::combineConfigPath(
        host, kPetsFileName,
        [page, builtIns = std::move(builtIns), done = std::move(done)](const CommandReply& reply) {
            if (!reply.ok() || !reply.value().is_string()) {
                fileUnusable(
                    *page,
                    "cannot be found: " + (reply.ok() ? reply.value().dump() : reply.error()),
                    done);
                return;
            }
            const std::string path = reply.value().get<std::string>();
            engine::commands::fsExists(*page, path,
                                       [page, path, builtIns, done](const CommandReply& exists) {
                                           if (exists.ok() && exists.value() == Json(true)) {
                                               readList(*page, path, builtIns, done);
                                           } else {
                                               done(CustomPets{});
                                           }
                                       });
        });
}

}  // namespace pomi::settings
