#include "overlay/OpaqueShape.h"

#include <QBitmap>
#include <QImage>
#include <QTransform>

#include "overlay/PicturePlacement.h"
#include "overlay/UnpackedImage.h"

namespace pomi::overlay {

QRegion opaqueRegion(const engine2d::DrawItem& item, double devicePixelRatio) {
    const engine2d::PackedPicture& picture = *item.picture;
    if (picture.empty()) {
        return {};
    }
    std::vector<std::uint32_t> buffer;
    const QImage image =
        unpackedImage(picture, {0, 0, picture.width(), picture.height()}, item.mirrored, buffer);
    // Qt's alpha mask is set where the alpha is 128 or more.
    const QRegion pixels(QBitmap::fromImage(image.createAlphaMask()));

    // Where the view paints it.
    const QRectF placed = placePicture(item, devicePixelRatio).rect;
    QTransform toCanvas;
    toCanvas.translate(placed.x(), placed.y());
    toCanvas.scale(placed.width() / picture.width(), placed.height() / picture.height());
    return toCanvas.map(pixels);
}

}  // namespace pomi::overlay
