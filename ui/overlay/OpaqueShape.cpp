#include "overlay/OpaqueShape.h"

#include <QBitmap>
#include <QImage>
#include <QTransform>
#include <algorithm>

#include "overlay/PicturePlacement.h"
#include "overlay/UnpackedImage.h"

namespace pomi::overlay {

namespace {

// From the picture's pixels to where the view paints them.
QTransform placing(const engine2d::DrawItem& item, double devicePixelRatio) {
    const QRectF placed = placePicture(item, devicePixelRatio).rect;
    QTransform toCanvas;
    toCanvas.translate(placed.x(), placed.y());
    toCanvas.scale(placed.width() / item.picture->width(),
                   placed.height() / item.picture->height());
    return toCanvas;
}

}  // namespace

QRegion OpaqueShapes::of(const engine2d::DrawItem& item, double devicePixelRatio) {
    if (item.picture->empty())
        return {};
    return placing(item, devicePixelRatio).map(pixelsOf(item));
}

QRect OpaqueShapes::boxOf(const engine2d::DrawItem& item, double devicePixelRatio) {
    if (item.picture->empty())
        return {};
    return placing(item, devicePixelRatio)
        .map(QRegion(pixelsOf(item).boundingRect()))
        .boundingRect();
}

const QRegion& OpaqueShapes::pixelsOf(const engine2d::DrawItem& item) {
    const engine2d::PackedPicture& picture = *item.picture;
    ++m_uses;
    const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&](const Kept& one) {
        return one.picture == picture.id() && one.mirrored == item.mirrored;
    });
    if (kept != m_kept.end()) {
        kept->lastUsed = m_uses;
        return kept->pixels;
    }
    std::vector<std::uint32_t> buffer;
    const QImage image =
        unpackedImage(picture, {0, 0, picture.width(), picture.height()}, item.mirrored, buffer);
    // Qt's alpha mask is set where the alpha is 128 or more.
    Kept made{picture.id(), item.mirrored, QRegion(QBitmap::fromImage(image.createAlphaMask())),
              m_uses};
    if (m_kept.size() < kKept) {
        m_kept.push_back(std::move(made));
        return m_kept.back().pixels;
    }
    const auto oldest =
        std::min_element(m_kept.begin(), m_kept.end(),
                         [](const Kept& a, const Kept& b) { return a.lastUsed < b.lastUsed; });
    *oldest = std::move(made);
    return oldest->pixels;
}

}  // namespace pomi::overlay
