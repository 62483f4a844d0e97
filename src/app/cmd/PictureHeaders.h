#pragma once

#include <nlohmann/json.hpp>

#include "result/Result.h"

namespace pomi::app {

// A picture's size as its header gives it, without decoding its pixels.
struct PictureHeader {
    int width = 0;
    int height = 0;
};

// Reads as little of the file as its header needs (a regular file only, never blocking);
// fails with the path and the reason: not a regular file, larger than a picture of ours,
// not a picture Qt can read, or more than files::kPictureEdgeLimit pixels on a side.
Result<PictureHeader> readPictureHeader(const std::string& path);

// The answer of "fs:picture_headers": for each path, in order, {"width", "height"} or
// {"error"}. A path asked for twice is read once.
nlohmann::ordered_json pictureHeaders(const nlohmann::ordered_json& paths);

}  // namespace pomi::app
