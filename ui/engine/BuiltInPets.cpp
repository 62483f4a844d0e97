#include "engine/BuiltInPets.h"

#include <cstdio>
#include <string>

namespace pomi::engine {

namespace {

// "/media/Pomi/<folder>/frame_00.png" and onwards, two digits.
std::vector<std::string> numberedFrames(const char* folder, int count) {
    std::vector<std::string> frames;
    frames.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        char file[16];
        std::snprintf(file, sizeof file, "frame_%02d.png", i);
        frames.push_back(std::string("/media/Pomi/") + folder + "/" + file);
    }
    return frames;
}

StateDefinition framesState(std::vector<std::string> frames) {
    StateDefinition state;
    state.frames = std::move(frames);
    return state;
}

PetDefinition pomi() {
    const std::string sitting = "/media/Pomi/sit/frame_00.png";
    const std::string falling = "/media/Pomi/fall/frame_001.png";
    PetDefinition pet;
    pet.name = "Pomi";
    pet.type = "CUSTOM";  // not "custom": its paths are asset addresses
    pet.useIndividualFrames = true;
    pet.hasStates = true;
    pet.states = {
        {"stand", framesState(numberedFrames("sit", 27))},
        {"walk", framesState(numberedFrames("walk", 20))},
        {"sit", framesState({sitting})},
        {"greet", framesState({sitting})},
        {"crawl", framesState(numberedFrames("crawl", 20))},
        {"climb", framesState(numberedFrames("climb", 20))},
        {"jump", framesState({sitting})},
        {"fall", framesState({falling})},
        {"drag", framesState({falling})},
        {"sleep", framesState({"/media/Pomi/sleep/frame_00.png"})},
        {"walk_to_sleep", framesState(numberedFrames("walk-to-sleep", 65))},
        {"walk-to-sit", framesState(numberedFrames("walk-to-sit", 89))},
        {"petting", framesState(numberedFrames("petting", 89))},
    };
    return pet;
}

}  // namespace

std::vector<PetDefinition> builtInPets() {
    return {pomi()};
}

}  // namespace pomi::engine
