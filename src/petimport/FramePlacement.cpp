/*
 * Redraws a picture in a frame of the same size so that its foot point lands where the surface
 * needs it, by one shift applied to every pixel.
 */
#include "petimport/FramePlacement.h"

#include <algorithm>
#include <cstring>

namespace pomi::petimport {

RgbaPicture placeFrame(const RgbaPicture& source, std::optional<std::pair<int, int>> anchor,
                       bool mirror, Surface surface) {
    const int width = source.width;
    const int height = source.height;
    auto [anchorX, anchorY] = anchor.value_or(std::make_pair(width / 2, height));
    // The anchor is given for the unmirrored picture, so it has to be flipped along with it. For a
    // 128 by 128 floor frame with anchor 40, 120 it becomes 88; the target is 64, 128, so the
    // shift is -24, 8.
    if (mirror)
        anchorX = width - anchorX;
    int targetX = width / 2;
    int targetY = height;
    if (surface == Surface::wall)
        targetX = width;
    if (surface == Surface::ceiling)
        targetY = 0;
    const int shiftX = targetX - anchorX;
    const int shiftY = targetY - anchorY;

    RgbaPicture placed{width, height,
                       std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    for (int y = 0; y < height; ++y) {
        const int toY = y + shiftY;
        // Pixels shifted past an edge are skipped, which also keeps the write inside the buffer.
        // Uncovered places stay at zero, fully transparent.
        if (toY < 0 || toY >= height)
            continue;
        for (int x = 0; x < width; ++x) {
            const int fromX = mirror ? width - 1 - x : x;
            const int toX = x + shiftX;
            if (toX < 0 || toX >= width)
                continue;
            std::memcpy(&placed.pixels[(static_cast<std::size_t>(toY) * width + toX) * 4],
                        &source.pixels[(static_cast<std::size_t>(y) * width + fromX) * 4], 4);
        }
    }
    return placed;
}

}  // namespace pomi::petimport
