/*
 * Maps a canvas point back to a pixel of the cropped picture and tests its alpha.
 */
#include "engine2d/HitTest.h"

#include "engine2d/PictureTarget.h"

namespace pomi::engine2d {

bool hitsVisiblePixel(const Sprite& sprite, Vec2 point) {
    const PackedPicture& picture = sprite.frame().picture;
    if (picture.empty())
        return false;
    const Rect target = pictureTarget(sprite);
    if (point.x < target.x || point.y < target.y || point.x >= target.right() ||
        point.y >= target.bottom()) {
        return false;
    }
    // With a target from 100 to 200 and a picture 50 wide, point 130 gives column 15, or 34 when
    // mirrored.
    int x = static_cast<int>((point.x - target.x) / target.width * picture.width());
    const int y = static_cast<int>((point.y - target.y) / target.height * picture.height());
    if (sprite.mirrored())
        x = picture.width() - 1 - x;
    // Guards against rounding at the far edge.
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height())
        return false;
    return alphaOf(picture.at(x, y)) >= 1;
}

}  // namespace pomi::engine2d
