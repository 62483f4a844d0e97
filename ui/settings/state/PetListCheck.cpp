/*
 * Takes the user's pet definitions through their checks in two stages, with the reading of picture
 * headers between them. The first stage turns JSON into candidates and tests what the text tells;
 * the pictures still needed are then listed, and the second stage measures them and sorts the pets
 * into offered and unavailable. A candidate carries its problem text along, and once that is set
 * the later checks pass it by, so the first reason found is the one reported.
 */
#include "settings/state/PetListCheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "engine/AnimationRegistry.h"
#include "settingkeys/SamplePets.h"
#include "settings/state/PetRecordMistakes.h"

namespace pomi::settings {

namespace {

using engine::PetDefinition;

// Compared exactly as written: a type of "Custom" is not custom, and such a pet may only use
// shipped pictures.
bool isCustom(const PetDefinition& pet) {
    return pet.type == "custom";
}

// A drive letter needs a separator after the colon: "C:\cats" is absolute, "C:cats" is not. One
// leading slash or backslash is enough, which also covers network paths.
bool isAbsolute(const std::string& path) {
    const bool driveLetter = path.size() > 2 && std::isalpha(static_cast<unsigned char>(path[0])) &&
                             path[1] == ':' && (path[2] == '\\' || path[2] == '/');
    return driveLetter || (!path.empty() && (path[0] == '/' || path[0] == '\\'));
}

// An empty path stays empty, so a picture that was not given does not turn into the folder itself.
std::string inFolder(const std::string& folder, const std::string& path) {
    if (path.empty() || isAbsolute(path))
        return path;
    // The folder's own style decides the separator: "C:\cfg" and "cats/a.png" give
    // "C:\cfg\cats\a.png", while "/cfg" and "cats/a.png" give "/cfg/cats/a.png". In a folder
    // without backslashes, the path is added unchanged.
    const bool windowsFolder = folder.find('\\') != std::string::npos;
    const char separator = windowsFolder ? '\\' : '/';
    std::string joined = folder;
    if (!joined.empty() && joined.back() != separator)
        joined += separator;
    for (const char c : path)
        joined += windowsFolder && c == '/' ? '\\' : c;
    return joined;
}

// Every picture path the definition names, in order.
std::vector<std::string> picturesOf(const PetDefinition& pet) {
    // A sheet pet names exactly one picture. With individual frames, a picture that several states
    // use appears several times, and callers that need it once must filter.
    if (!pet.useIndividualFrames)
        return {pet.imageSrc};
    std::vector<std::string> pictures;
    for (const auto& [name, state] : pet.states) {
        for (const std::string& frame : state.frames.value_or(std::vector<std::string>{}))
            pictures.push_back(frame);
    }
    return pictures;
}

// Changes both the sheet path and the frame lists, whichever of them the pet uses.
void makePathsAbsolute(PetDefinition& pet, const std::string& folder) {
    pet.imageSrc = inFolder(folder, pet.imageSrc);
    for (auto& [name, state] : pet.states) {
        if (!state.frames)
            continue;
        for (std::string& frame : *state.frames)
            frame = inFolder(folder, frame);
    }
}

// The comparison is exact and formProblem asks for lower-case names, so lowerStateNames must have
// run before.
bool hasState(const PetDefinition& pet, const std::string& name) {
    return std::any_of(pet.states.begin(), pet.states.end(),
                       [&](const PetDefinition::State& state) { return state.first == name; });
}

// Why a definition that passed the name test cannot be played; empty when it can.
std::string formProblem(const PetDefinition& pet) {
    if (!pet.hasStates || pet.states.empty())
        return "it has no states";
    if (pet.useIndividualFrames) {
        for (const auto& [name, state] : pet.states) {
            if (!state.frames || state.frames->empty())
                return "state \"" + name + "\" lists no frames";
            if (std::any_of(state.frames->begin(), state.frames->end(),
                            [](const std::string& frame) { return frame.empty(); }))
                return "state \"" + name + "\" has a frame that is not a path";
        }
    } else {
        if (pet.imageSrc.empty())
            return "it has no imageSrc";
        // The frame size is either given directly or follows from the sheet's size with its
        // columns and rows; half of the second group is not enough.
        const bool sizeGiven =
            pet.frameSize > 0 ||
            (pet.width > 0 && pet.height > 0 && pet.highestFrameMax > 0 && pet.totalSpriteLine > 0);
        if (!sizeGiven)
            return "it needs frameSize, or width, height, highestFrameMax and totalSpriteLine";
        for (const auto& [name, state] : pet.states) {
            // Zero stands for a number not given. Both numbers of a pair are needed, so start 1
            // with end 4 will do, but start 1 alone will not.
            const bool byLine = state.spriteLine != 0 && state.frameMax != 0;
            const bool byRange = state.start != 0 && state.end != 0;
            if (!byLine && !byRange)
                return "state \"" + name + "\" needs spriteLine and frameMax, or start and end";
            // The pairs above only test for non-zero, so a frameMax of -2 gets past them and is
            // caught here.
            if (state.spriteLine < 0 || state.frameMax < 0 || state.start < 0 || state.end < 0)
                return "state \"" + name + "\" has a number below 1";
            if (byRange && state.start > state.end)
                return "state \"" + name + "\" starts after it ends";
            if (pet.totalSpriteLine > 0 && state.spriteLine > pet.totalSpriteLine)
                return "state \"" + name + "\" is on a row the sheet does not have";
            if (pet.highestFrameMax > 0 && state.frameMax > pet.highestFrameMax)
                return "state \"" + name + "\" has more frames than a row holds";
        }
    }
    // The engine's own test comes after the detailed ones, so that its general message appears
    // only when no clearer reason was found.
    if (!engine::AnimationRegistry::validatePetSprite(pet))
        return "it is not a valid pet definition";
    if (!hasState(pet, "walk"))
        return "it has no \"walk\" state";
    if (!hasState(pet, "stand") && !hasState(pet, "sit") && !hasState(pet, "idle"))
        return "it needs a \"stand\", \"sit\" or \"idle\" state";
    return {};
}

}  // namespace

std::vector<PetCandidate> readPetCandidates(const engine::Json& list,
                                            const std::string& configFolder,
                                            const std::vector<PetDefinition>& builtIns) {
    // Starts with the built-in names and grows with each named pet of the file, so a later pet
    // cannot take either.
    std::set<std::string> names;
    std::set<std::string> shippedPictures;
    for (const PetDefinition& pet : builtIns) {
        names.insert(pet.name);
        for (const std::string& picture : picturesOf(pet))
            shippedPictures.insert(picture);
    }

    std::vector<PetCandidate> candidates;
    if (!list.is_array())
        return candidates;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The examples the first start wrote are no pets of the user's: no cell, no line.
        if (settingkeys::isSamplePet(list[i]))
            continue;
        PetCandidate candidate;
        candidate.pet = PetDefinition::fromJson(list[i]);
        PetDefinition& pet = candidate.pet;
        if (pet.name.empty()) {
            // Numbered by the place in the file, counting from 1 and including the samples passed
            // over, so "Pet 3" is the third entry of the list.
            pet.name = "Pet " + std::to_string(i + 1);
            candidate.problem = list[i].is_object() ? "it has no name" : "it is not a JSON object";
        } else if (!names.insert(pet.name).second) {
            // The earlier pet holds the name even if it has a problem of its own; the later one is
            // refused either way.
            candidate.problem = "another pet is already called \"" + pet.name + "\"";
        } else {
            pet.lowerStateNames();
            // Looks at the raw JSON before the parsed pet is judged, so a mistake in the writing
            // is named rather than what follows from it.
            candidate.problem = petRecordMistake(list[i]);
            if (candidate.problem.empty())
                candidate.problem = formProblem(pet);
        }
        if (candidate.problem.empty() && isCustom(pet)) {
            makePathsAbsolute(pet, configFolder);
        } else if (candidate.problem.empty()) {
            for (const std::string& picture : picturesOf(pet)) {
                // Compared as text with the paths the built-ins name, so another spelling of the
                // same path is refused.
                if (!shippedPictures.contains(picture)) {
                    candidate.problem = "picture \"" + picture +
                                        "\" is not one of Pomi's own; pictures on disk need "
                                        "\"type\": \"custom\"";
                    break;
                }
            }
        }
        // Pets with a problem get an id too, so every candidate leaves with one that is not empty.
        if (pet.id.empty())
            pet.id = pet.name;
        candidates.push_back(std::move(candidate));
    }
    return candidates;
}

std::vector<std::string> picturesToLookFor(const std::vector<PetCandidate>& candidates) {
    std::vector<std::string> pictures;
    std::set<std::string> seen;
    for (const PetCandidate& candidate : candidates) {
        if (!candidate.problem.empty() || !isCustom(candidate.pet))
            continue;
        for (const std::string& picture : picturesOf(candidate.pet)) {
            // The set removes repeats while the vector keeps the order of first use.
            if (seen.insert(picture).second)
                pictures.push_back(picture);
        }
    }
    return pictures;
}

CustomPets settlePetCandidates(
    std::vector<PetCandidate> candidates,
    const std::function<PictureHeaderRead(const std::string& path)>& headerOf) {
    CustomPets pets;
    for (PetCandidate& candidate : candidates) {
        // Other pets only name shipped pictures by now, so no header is asked for them.
        if (candidate.problem.empty() && isCustom(candidate.pet)) {
            std::map<std::string, PictureSize> sizes;
            for (const std::string& picture : picturesOf(candidate.pet)) {
                const PictureHeaderRead header = headerOf(picture);
                if (!header.size) {
                    candidate.problem = header.error;
                    break;
                }
                sizes[picture] = *header.size;
            }
            if (candidate.problem.empty()) {
                // Reached only when every picture gave its size, so each path petPictureProblem
                // asks for is in the map; it walks the same pictures as picturesOf.
                candidate.problem = petPictureProblem(
                    candidate.pet, [&](const std::string& path) { return sizes[path]; });
            }
        }
        if (candidate.problem.empty()) {
            pets.offered.push_back(std::move(candidate.pet));
        } else {
            // The pet is moved away only in the other branch, so its name is still there to
            // report.
            pets.unavailable.push_back({candidate.pet.name, candidate.problem});
        }
    }
    return pets;
}

}  // namespace pomi::settings
