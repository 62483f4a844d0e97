/*
 * Works out where the kept part of a sprite's frame is drawn, measured from the rounded corner of
 * the full frame.
 */
#include "engine2d/PictureTarget.h"

#include <cmath>

namespace pomi::engine2d {

Rect pictureTarget(const Sprite& sprite) {
    const Frame& frame = sprite.frame();
    const Rect drawn = sprite.drawnRect();
    const double left = std::round(drawn.x);
    const double top = std::round(drawn.y);
    const double perPixelX = std::abs(sprite.scale().x) / frame.pictureScale;
    const double perPixelY = std::abs(sprite.scale().y) / frame.pictureScale;
    // Mirroring swaps the margins: in a frame 100 wide with kept pixels from 10 to 40, the left
    // margin becomes 60.
    const int keptLeft = sprite.mirrored() ? frame.scaledWidth - frame.kept.right() : frame.kept.x;
    return {left + keptLeft * perPixelX, top + frame.kept.y * perPixelY,
            frame.kept.width * perPixelX, frame.kept.height * perPixelY};
}

}  // namespace pomi::engine2d
