#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/StateDefinition.h"

namespace pomi::engine {

// One pet: its name, where its pictures are and the states it can show, in the order
// given. A field read from JSON counts as given when it is present and is not 0, an empty
// string, false or null; fields not given hold those values here.
struct PetDefinition {
    using State = std::pair<std::string, StateDefinition>;

    // Numbers further from 0 are read as not given (with a console line), so that frame
    // numbers and sizes computed from them stay within an int.
    static constexpr double kLargestNumber = 40000;

    std::string name;
    std::string id;
    std::string type;                  // only "custom" marks paths as files on the user's disk
    bool useIndividualFrames = false;  // image-per-frame form, else sprite-sheet form
    std::string imageSrc;              // sheet picture
    double frameSize = 0;              // edge of a square sheet frame, pixels
    double width = 0;                  // sheet width, pixels
    double height = 0;                 // sheet height, pixels
    double highestFrameMax = 0;        // frames per sheet row
    double totalSpriteLine = 0;        // sheet rows
    bool hasStates = false;            // `states` is given (it may still be empty)
    std::vector<State> states;
    nlohmann::ordered_json behavior;  // per-pet behaviour overrides, carried as given
    std::string creditSocialMedia;

    static PetDefinition fromJson(const nlohmann::ordered_json& json);

    // State names are case-insensitive: lowers them in place, keeping their order.
    void lowerStateNames();
};

}  // namespace pomi::engine
