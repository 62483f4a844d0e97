#include "overlay/OpaqueShape.h"

#include <QBitmap>
#include <QImage>
#include <QTransform>

namespace pomi::overlay {

QRegion opaqueRegion(const engine2d::DrawItem& item) {
    const engine2d::Picture& picture = *item.picture;
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, QImage::Format_ARGB32_Premultiplied);
    // Qt's alpha mask is set where the alpha is 128 or more.
    const QRegion pixels(QBitmap::fromImage(image.createAlphaMask()));

    QTransform toCanvas;
    toCanvas.translate(item.target.x, item.target.y);
    toCanvas.scale(item.target.width / picture.width, item.target.height / picture.height);
    if (item.mirrored) {
        toCanvas.translate(picture.width, 0);
        toCanvas.scale(-1, 1);
    }
    return toCanvas.map(pixels);
}

}  // namespace pomi::overlay
