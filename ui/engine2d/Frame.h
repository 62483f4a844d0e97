#pragma once

#include <vector>

#include "engine2d/Geometry.h"
#include "engine2d/PackedPicture.h"

namespace pomi::engine2d {

// One frame of a texture. Sizes, anchors, bodies and hit tests use the full frame; only
// the part with visible pixels is kept, already scaled to the scale the pet is drawn at.
struct Frame {
    int width = 0;            // full frame width, source pixels
    int height = 0;           // full frame height, source pixels
    double pictureScale = 1;  // picture pixels per source pixel
    int scaledWidth = 0;      // full frame width at pictureScale, picture pixels
    int scaledHeight = 0;     // full frame height at pictureScale, picture pixels
    PixelRect kept;           // where the picture lies in the scaled frame, picture pixels
    PackedPicture picture;
};

using FrameSet = std::vector<Frame>;

}  // namespace pomi::engine2d
