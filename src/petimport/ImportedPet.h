#pragma once

#include <string>
#include <vector>

#include "petimport/RgbaPicture.h"

namespace pomi::petimport {

// A state of an imported pet: its frames by index into the pet's pictures.
struct ImportedState {
    std::string name;
    double frameRate = 0;  // frames per second
    std::vector<std::size_t> frames;
};

// A pet made from a pack, ready to be written: Pomi's right-facing frames, each once.
struct ImportedPet {
    std::string name;
    std::vector<RgbaPicture> pictures;
    std::vector<ImportedState> states;
};

}  // namespace pomi::petimport
