/*
 * Unpacks the wanted part of a packed picture into the caller's buffer and wraps that buffer as an
 * image, row after row without gaps.
 */
#include "overlay/UnpackedImage.h"

namespace pomi::overlay {

QImage unpackedImage(const engine2d::PackedPicture& picture, const engine2d::PixelRect& part,
                     bool mirrored, std::vector<std::uint32_t>& buffer) {
    // An empty part gives a null image and leaves the buffer as it was.
    if (part.empty()) {
        return {};
    }
    const auto width = static_cast<std::size_t>(part.width);
    const std::size_t size = width * static_cast<std::size_t>(part.height);
    const bool inside = part.x >= 0 && part.y >= 0 && part.right() <= picture.width() &&
                        part.bottom() <= picture.height();
    // Unpacking writes every pixel that lies in the picture; only the rest needs clearing.
    if (inside) {
        // Pixels of an earlier draw may remain here until unpack overwrites them.
        buffer.resize(size);
    } else {
        buffer.assign(size, 0);
    }
    picture.unpack(part, mirrored, buffer.data(), width);
    // This QImage constructor borrows the pixels, so resizing or refilling the buffer spoils the
    // image.
    return QImage(reinterpret_cast<const uchar*>(buffer.data()), part.width, part.height,
                  static_cast<qsizetype>(width * sizeof(std::uint32_t)),
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace pomi::overlay
