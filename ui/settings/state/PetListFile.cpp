/*
 * Reads the user's pet file through a chain of host requests: find the path, ask whether the file
 * exists, read and parse the text, then fetch the picture headers and settle the pets. Each step
 * starts in the reply of the one before and carries what it needs by copy or move, since the
 * function that asked has returned by then. The host is kept as a pointer and must outlive the
 * chain. Whichever way the chain ends, `done` is called once, with an empty result if there is no
 * file.
 */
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

// Takes the same way out as a normal read, so a damaged file reaches the log and the caller as an
// unavailable pet.
void fileUnusable(engine::PageHost& host, const std::string& reason, const PetsRead& done) {
    CustomPets pets;
    pets.unavailable.push_back({kPetsFileName, reason});
    report(host, pets);
    done(std::move(pets));
}

// Reads every picture's header in one request, on the host's pool: thousands of pets
// cost the page one reply, and no picture is decoded.
void readPictureHeaders(engine::PageHost& host, std::vector<PetCandidate> candidates,
                        const PetsRead& done) {
    // Must come before the candidates are moved into either path below.
    const std::vector<std::string> pictures = picturesToLookFor(candidates);
    engine::PageHost* page = &host;
    // Holds its own copies of the pointer and `done`, because it may run from the reply, after
    // this function has returned.
    const auto settle = [page, done](std::vector<PetCandidate> candidates,
                                     const std::map<std::string, PictureHeaderRead>& headers) {
        CustomPets pets = settlePetCandidates(std::move(candidates), [&](const std::string& path) {
            const auto found = headers.find(path);
            return found != headers.end() ? found->second
                                          : PictureHeaderRead{std::nullopt, "cannot read " + path};
        });
        report(*page, pets);
        done(std::move(pets));
    };
    // With no custom picture to measure there is nothing to ask, so `done` is called before this
    // function returns.
    if (pictures.empty()) {
        settle(std::move(candidates), {});
        return;
    }
    engine::commands::fsPictureHeaders(
        host, pictures,
        [pictures, settle, candidates = std::move(candidates)](const CommandReply& reply) mutable {
            std::map<std::string, PictureHeaderRead> headers;
            // Answers are matched to pictures by position alone, so the whole reply is dropped if
            // the counts differ: 2 answers for 3 pictures leave all three with "no answer".
            const bool answered =
                reply.ok() && reply.value().is_array() && reply.value().size() == pictures.size();
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                // Creates the entry for every picture, so each one ends with either a size or an
                // error.
                PictureHeaderRead& header = headers[pictures[i]];
                const Json* answer = answered ? &reply.value()[i] : nullptr;
                if (answer != nullptr && answer->contains("width") && answer->contains("height")) {
                    header.size = PictureSize{answer->at("width").get<int>(),
                                              answer->at("height").get<int>()};
                } else if (answer != nullptr && answer->contains("error")) {
                    header.error = answer->at("error").get<std::string>();
                } else {
                    header.error = "cannot read " + pictures[i] + ": " +
                                   (reply.ok() ? std::string("no answer") : reply.error());
                }
            }
            settle(std::move(candidates), headers);
        });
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
            // A reply that is not a string becomes empty text, which is no JSON and so ends as an
            // unusable file.
            const std::string text =
                reply.value().is_string() ? reply.value().get<std::string>() : std::string();
            // Tested on the plain text, before the parser builds anything from it.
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
            // The order matters: only an object can be asked for a key this way, and looking up
            // "app" with [] before contains would add it as null.
            if (!parsed.is_object() || !parsed.contains("app") || !parsed["app"].is_array()) {
                fileUnusable(*page, "holds no list of pets under \"app\"", done);
                return;
            }
            // Relative pictures are looked for beside the pet file, whose folder is cut from the
            // path the host gave.
            readPictureHeaders(*page, readPetCandidates(parsed["app"], folderOf(path), builtIns),
                               done);
        });
}

}  // namespace

std::string folderOf(const std::string& path) {
    // "C:\cfg\pets.json" gives "C:\cfg", without the separator; inFolder adds it again when it
    // joins.
    const std::size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

void readCustomPets(engine::PageHost& host, std::vector<engine::PetDefinition> builtIns,
                    std::function<void(CustomPets pets)> done) {
    engine::PageHost* page = &host;
    engine::commands::combineConfigPath(
        host, kPetsFileName,
        [page, builtIns = std::move(builtIns), done = std::move(done)](const CommandReply& reply) {
            // A reply that came but is no string is printed as JSON in the reason, since it has no
            // error text of its own.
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
                                           // Only a plain true goes on. A failed question counts
                                           // like a missing file: no pets and no line in the log.
                                           if (exists.ok() && exists.value() == Json(true)) {
                                               readList(*page, path, builtIns, done);
                                           } else {
                                               done(CustomPets{});
                                           }
                                       });
        });
}

}  // namespace pomi::settings
