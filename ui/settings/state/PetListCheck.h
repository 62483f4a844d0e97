#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/PetDefinition.h"
#include "engine/host/PageHost.h"
#include "settings/state/PetFrameCost.h"

namespace pomi::settings {

// A pet of the pet-list file that cannot be shown, and why, in words for the person who
// edits the file.
struct UnavailablePet {
    std::string name;
    std::string reason;
};

// The user's own pets: those that can be shown, their relative picture paths made absolute,
// and those that cannot.
struct CustomPets {
    std::vector<engine::PetDefinition> offered;
    std::vector<UnavailablePet> unavailable;
};

// One definition of the file on its way through the checks.
struct PetCandidate {
    engine::PetDefinition pet;
    std::string problem;  // empty while nothing is wrong
};

// Reads the definitions of the file's "app" list, in order, passing over the untouched
// sample pets the first start wrote, and checks what the text alone can tell: a name not
// taken by `builtIns` or an earlier pet, state names the engine knows, numbers written as
// numbers, states that can be played, numbers in range, the states a pet needs. Paths of "custom"
// pets that are relative are taken from `configFolder`; other pets may only name pictures that
// `builtIns` ship.
std::vector<PetCandidate> readPetCandidates(const engine::Json& list,
                                            const std::string& configFolder,
                                            const std::vector<engine::PetDefinition>& builtIns);

// Every picture file the candidates without a problem still need, each once.
std::vector<std::string> picturesToLookFor(const std::vector<PetCandidate>& candidates);

// What a picture's header told: its size, or why it cannot be read (missing, not a
// picture, too large), naming the path.
struct PictureHeaderRead {
    std::optional<PictureSize> size;
    std::string error;
};

// Finishes the checks with the pictures' headers: each must be readable, and the sheet
// must hold the frames and rows the definition names, within what a pet's frames may
// cost (PetFrameCost.h). No picture is decoded.
CustomPets settlePetCandidates(
    std::vector<PetCandidate> candidates,
    const std::function<PictureHeaderRead(const std::string& path)>& headerOf);

}  // namespace pomi::settings
