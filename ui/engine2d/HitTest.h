#pragma once

#include "engine2d/Geometry.h"
#include "engine2d/Sprite.h"

namespace pomi::engine2d {

// True when the point lies on a pixel of the sprite's current frame with an alpha of at
// least 1 of 255.
bool hitsVisiblePixel(const Sprite& sprite, Vec2 point);

}  // namespace pomi::engine2d
