#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "result/Result.h"

namespace pomi::petimport {

// A picture as RGBA bytes, four a pixel, row by row from the top, alpha not premultiplied.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

// Decodes a PNG; a side longer than `edgeLimit` fails before any pixel is decoded.
Result<RgbaPicture> decodePng(std::string_view bytes, int edgeLimit);
Result<std::string> encodePng(const RgbaPicture& picture);

}  // namespace pomi::petimport
