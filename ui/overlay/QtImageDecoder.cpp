/*
 * Turns a picture address into premultiplied 32-bit pixels: the address becomes a path,
 * settings::readPictureFile decodes it, and the rows are copied into an engine2d::Picture. For an
 * application asset drawn above scale 1, the finer copy is tried first; when it is absent,
 * unreadable or of the wrong size, decoding falls through to the plain picture. Decoding changes
 * no member, so calls share only the asset root.
 */
#include "overlay/QtImageDecoder.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QString>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

#include "engine2d/AssetAddress.h"
#include "overlay/FreedMemory.h"
#include "settings/PictureFile.h"

namespace pomi::overlay {

namespace {

// "…/frame_00.png" → "…/frame_00@3x.png"
QString finerCopyPath(const QString& path) {
    const qsizetype dot = path.lastIndexOf('.');
    const qsizetype slash = path.lastIndexOf('/');
    // A dot before the last slash belongs to a folder: in "a.b/cat" the dot is at 1 and the slash
    // at 3, so the suffix goes at the end, "a.b/cat@3x". With neither present both are -1, which
    // also picks the end.
    const qsizetype end = dot > slash ? dot : path.size();
    return path.left(end) + QStringLiteral("@%1x").arg(QtImageDecoder::kFinerDensity) +
           path.mid(end);
}

// The finer copy of an application picture, when it exists and is exactly the plain
// picture's size times the density: any other size would change the pet's size.
std::optional<QImage> finerCopy(const QString& plain) {
    const QString finer = finerCopyPath(plain);
    if (!QFileInfo::exists(finer))
        return std::nullopt;
    // Asks only for the size, without decoding the plain picture; an invalid size rules the finer
    // copy out.
    const QSize plainSize = QImageReader(plain).size();
    Result<QImage> read = settings::readPictureFile(finer.toStdString());
    // With a density of 3, a 32x20 plain picture accepts only a 96x60 copy.
    if (!read || !plainSize.isValid() ||
        read.value().size() != plainSize * QtImageDecoder::kFinerDensity) {
        return std::nullopt;
    }
    return std::move(read).value();
}

// A built-in picture's bytes, after the 4-byte length before them, are of no more use
// once the picture is read.
void handBackBytesOf(const QString& path) {
    if (!path.startsWith(QLatin1Char(':')))
        return;
    constexpr std::uintptr_t kLengthField = 4;
    const QResource picture(path);
    const auto start = reinterpret_cast<std::uintptr_t>(picture.data());
    if (start != 0)
        handBackProgramPages(start - kLengthField,
                             start + static_cast<std::uintptr_t>(picture.size()));
}

engine2d::Picture premultipliedPixels(QImage image) {
    // Leaves one 32-bit value per pixel, which the row size and the copy below rely on.
    image = std::move(image).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    engine2d::Picture picture;
    picture.width = image.width();
    picture.height = image.height();
    picture.pixels.resize(static_cast<std::size_t>(picture.width) *
                          static_cast<std::size_t>(picture.height));
    const auto rowBytes = static_cast<std::size_t>(picture.width) * sizeof(std::uint32_t);
    for (int y = 0; y < picture.height; ++y) {
        // Copied row by row, so the result has no gaps whatever the image's own row stride is.
        std::memcpy(
            &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width)],
            image.constScanLine(y), rowBytes);
    }
    return picture;
}

}  // namespace

QtImageDecoder::QtImageDecoder(std::string assetRoot) : m_assetRoot(std::move(assetRoot)) {}

engine2d::DecodeResult QtImageDecoder::decode(const std::string& address, double scale) const {
    const auto path = engine2d::filePathForAddress(address, m_assetRoot);
    if (!path)
        return engine2d::DecodeError{"Unsupported picture address " + address};

    const QString plain = QString::fromStdString(*path);
    if (scale > 1 && engine2d::isApplicationAsset(address)) {
        std::optional<QImage> finer = finerCopy(plain);
        // finerCopy may have read the plain picture's header for its size, so its bytes are handed
        // back even when the finer copy is used.
        handBackBytesOf(plain);
        if (finer) {
            handBackBytesOf(finerCopyPath(plain));
            return engine2d::DecodedPicture{premultipliedPixels(std::move(*finer)), kFinerDensity};
        }
    }
    Result<QImage> read = settings::readPictureFile(*path);
    handBackBytesOf(plain);
    if (!read) {
        // The reader's error names the file and the reason.
        return engine2d::DecodeError{read.error()};
    }
    return engine2d::DecodedPicture{premultipliedPixels(std::move(read).value())};
}

}  // namespace pomi::overlay
