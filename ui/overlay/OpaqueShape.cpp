#include "overlay/OpaqueShape.h"

#include <QBitmap>
#include <QImage>
#include <QTransform>

#include "overlay/PicturePlacement.h"

namespace pomi::overlay {

QRegion opaqueRegion(const engine2d::DrawItem& item, double devicePixelRatio) {
    const engine2d::Picture& picture = *item.picture;
    if (picture.width <= 0 || picture.height <= 0) {
        return {};
    }
    const QImage image(reinterpret_cast<const uchar*>(picture.pixels.data()), picture.width,
                       picture.height, QImage::Format_ARGB32_Premultiplied);
    // Qt's alpha mask is set where the alpha is 128 or more.
    const QRegion pixels(QBitmap::fromImage(image.createAlphaMask()));

    // Where the view paints it.
    const QRectF placed = placePicture(item, devicePixelRatio).rect;
    QTransform toCanvas;
    toCanvas.translate(placed.x(), placed.y());
    toCanvas.scale(placed.width() / picture.width, placed.height() / picture.height);
    if (item.mirrored) {
        toCanvas.translate(picture.width, 0);
        toCanvas.scale(-1, 1);
    }
    return toCanvas.map(pixels);
}

}  // namespace pomi::overlay
