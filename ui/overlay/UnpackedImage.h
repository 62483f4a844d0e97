#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

#include "engine2d/PackedPicture.h"

namespace pomi::overlay {

// A part of a packed picture as an image to draw, unpacked into `buffer`, which the image
// uses without a copy: it is valid while the buffer is left alone. A caller that draws
// often keeps the buffer, so its memory is reused from one draw to the next.
QImage unpackedImage(const engine2d::PackedPicture& picture, const engine2d::PixelRect& part,
                     bool mirrored, std::vector<std::uint32_t>& buffer);

}  // namespace pomi::overlay
