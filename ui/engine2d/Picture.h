#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace pomi::engine2d {

// Pixels ready to draw: one premultiplied 0xAARRGGBB word per pixel, rows top to bottom
// without padding. This is the memory layout of a 32-bit premultiplied ARGB image, so a
// view can wrap the pixels without copying them.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
    std::size_t byteSize() const { return pixels.size() * sizeof(std::uint32_t); }
};

inline int alphaOf(std::uint32_t pixel) {
    return static_cast<int>(pixel >> 24);
}

}  // namespace pomi::engine2d
