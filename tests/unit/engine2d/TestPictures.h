/*
 * Builds small pictures in memory and serves them through an ImageDecoder, so tests need no image
 * files. A test adds pictures under made-up addresses and decodes them by address; one that was
 * not added gives a DecodeError, which covers the failing path too.
 */
#pragma once

#include <map>
#include <string>

#include "engine2d/Geometry.h"
#include "engine2d/ImageDecoder.h"
#include "engine2d/Picture.h"

namespace pomi::engine2d::testing {

constexpr std::uint32_t opaqueRed = 0xffff0000;

// A transparent picture with an opaque block.
inline Picture pictureWithBlock(int width, int height, PixelRect block,
                                std::uint32_t colour = opaqueRed) {
    Picture picture{width, height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0)};
    // No clipping here: the block must lie inside the picture, or the writes leave the vector.
    // Pixels are stored row by row, so x 3, y 2 at width 20 is pixel 43.
    for (int y = block.y; y < block.bottom(); ++y) {
        for (int x = block.x; x < block.right(); ++x) {
            picture.pixels[static_cast<std::size_t>(y * width + x)] = colour;
        }
    }
    return picture;
}

inline Picture opaquePicture(int width, int height) {
    return pictureWithBlock(width, height, {0, 0, width, height});
}

// Pictures held in memory by address; any other address fails.
class MemoryDecoder final : public ImageDecoder {
public:
    void add(const std::string& address, Picture picture) {
        // Adding an address again replaces its picture.
        m_pictures[address] = std::move(picture);
    }

    DecodeResult decode(const std::string& address, double /*scale*/) const override {
        const auto it = m_pictures.find(address);
        if (it == m_pictures.end())
            return DecodeError{"no picture at " + address};
        return DecodedPicture{it->second};
    }

private:
    std::map<std::string, Picture> m_pictures;
};

}  // namespace pomi::engine2d::testing
