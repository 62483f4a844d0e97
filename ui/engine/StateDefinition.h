#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace pomi::engine {

// One state a pet can show. Numbers are 0 when not given.
struct StateDefinition {
    // Image-per-frame form: pictures in order; an empty path is a picture that cannot load.
    std::optional<std::vector<std::string>> frames;
    int spriteLine = 0;    // sheet row holding the state, from 1
    int frameMax = 0;      // frames of the state from the start of its row
    int start = 0;         // first frame over the whole sheet, from 1
    int end = 0;           // last frame over the whole sheet, from 1, included
    double frameRate = 0;  // frames per second; 0 (or not above it) plays at the engine's own

    static StateDefinition fromJson(const nlohmann::ordered_json& json);
};

}  // namespace pomi::engine
