/*
 * Builds the definitions of the pets that come with the application from nothing but their names.
 * builtInPet() joins the name into picture paths, while numberedFrames() and framesState() turn a
 * folder and a count into a state of separate pictures. No file is looked at here, so the counts
 * must match the pictures in each pet's folders.
 */
#include "engine/BuiltInPets.h"

#include <cstdio>
#include <string>

namespace pomi::engine {

namespace {

// "/media/<pet>/<folder>/frame_00.png" and onwards, two digits.
std::vector<std::string> numberedFrames(const std::string& pet, const char* folder, int count) {
    // `count` must not be negative: the cast would turn it into a huge size and reserve() would
    // throw. A count of 3 gives frame_00.png to frame_02.png.
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Sixteen bytes hold the name and its ending zero up to a five-digit index.
        char file[16];
        std::snprintf(file, sizeof file, "frame_%02d.png", i);
        frames.push_back("/media/" + pet + "/" + folder + "/" + file);
    }
    return frames;
}

StateDefinition framesState(std::vector<std::string> frames) {
    StateDefinition state;
    state.frames = std::move(frames);
    return state;
}

// Every built-in pet has the same states and frames, under its own folder.
PetDefinition builtInPet(const std::string& name) {
    const std::string media = "/media/" + name;
    const std::string sitting = media + "/sit/frame_00.png";
    const std::string falling = media + "/fall/frame_001.png";
    const auto numbered = [&name](const char* folder, int count) {
        return numberedFrames(name, folder, count);
    };
    PetDefinition pet;
    pet.name = name;
    pet.type = "CUSTOM";  // not "custom": its paths are asset addresses
    pet.useIndividualFrames = true;
    pet.hasStates = true;
    // A state's key need not be its folder: "stand" plays the 27 pictures of the sit folder, while
    // "sit" holds the first of them still.
    pet.states = {
        {"stand", framesState(numbered("sit", 27))},
        {"walk", framesState(numbered("walk", 20))},
        {"sit", framesState({sitting})},
        {"greet", framesState({sitting})},
        {"crawl", framesState(numbered("crawl", 20))},
        {"climb", framesState(numbered("climb", 20))},
        {"jump", framesState({sitting})},
        {"fall", framesState({falling})},
        {"drag", framesState({falling})},
        {"sleep", framesState({media + "/sleep/frame_00.png"})},
        {"walk_to_sleep", framesState(numbered("walk-to-sleep", 65))},
        {"walk-to-sit", framesState(numbered("walk-to-sit", 89))},
        {"petting", framesState(numbered("petting", 89))},
    };
    return pet;
}

}  // namespace

std::vector<PetDefinition> builtInPets() {
    // Pomi first: it is the default pet.
    return {builtInPet("Pomi"), builtInPet("Mochi"), builtInPet("Fern")};
}

}  // namespace pomi::engine
