#pragma once

#include "engine2d/Geometry.h"
#include "engine2d/Sprite.h"

namespace pomi::engine2d {

// Where the sprite's current picture lands on the canvas (mirrored within that rectangle
// when the sprite is). The frame's corner is rounded to a whole pixel, so at the scale the
// frames were prepared for the picture is drawn one to one.
Rect pictureTarget(const Sprite& sprite);

}  // namespace pomi::engine2d
