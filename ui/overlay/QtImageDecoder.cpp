#include "overlay/QtImageDecoder.h"

#include <QImage>
#include <QString>
#include <cstring>

#include "engine2d/AssetAddress.h"
#include "settings/PictureFile.h"

namespace pomi::overlay {

QtImageDecoder::QtImageDecoder(std::string assetRoot) : m_assetRoot(std::move(assetRoot)) {}

engine2d::DecodeResult QtImageDecoder::decode(const std::string& address) const {
    const auto path = engine2d::filePathForAddress(address, m_assetRoot);
    if (!path)
        return engine2d::DecodeError{"Unsupported picture address " + address};

    Result<QImage> read = settings::readPictureFile(*path);
    if (!read) {
        return engine2d::DecodeError{"Could not read picture " + address + ": " + read.error()};
    }
    QImage image = std::move(read).value();
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);

    engine2d::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
    for (int y = 0; y < picture.height; ++y) {
        std::memcpy(
            &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)],
            image.constScanLine(y), rowBytes);
    }
    return picture;
}

}  // namespace pomi::overlay
