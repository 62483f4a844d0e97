/*
 * Reads a picture from the program's resources or from disk and reports failures as text. Both
 * ways end in the same decode step, which works on an open device and checks the size before the
 * pixels are read.
 */
#include "settings/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>

#include "files/ReadWholeFile.h"
#include "files/SizeLimits.h"

namespace pomi::settings {

namespace {

Result<QImage> decode(QIODevice& device, const std::string& path) {
    QImageReader reader(&device);
    const QSize size = reader.size();
    // A side of exactly the limit is still accepted. Checking before read() avoids allocating
    // memory for a picture that is refused anyway.
    if (size.width() > files::kPictureEdgeLimit || size.height() > files::kPictureEdgeLimit) {
        return Result<QImage>::failure("cannot read " + path + ": " + std::to_string(size.width()) +
                                       " x " + std::to_string(size.height()) +
                                       " pixels, more than " +
                                       std::to_string(files::kPictureEdgeLimit) + " on a side");
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return Result<QImage>::failure("cannot read " + path + ": " +
                                       reader.errorString().toStdString());
    }
    return image;
}

}  // namespace

Result<QImage> readPictureFile(const std::string& path) {
    // Built-in pictures are opened through QFile, which understands ":" paths, so the file size
    // limit applies only to files on disk.
    if (path.starts_with(':')) {
        QFile resource(QString::fromStdString(path));
        if (!resource.open(QIODevice::ReadOnly)) {
            return Result<QImage>::failure("cannot read " + path + ": " +
                                           resource.errorString().toStdString());
        }
        return decode(resource, path);
    }
    const Result<std::string> bytes =
        files::readWholeFile(std::filesystem::u8path(path), files::kPictureFileLimit);
    if (!bytes) {
        return Result<QImage>::failure(bytes.error());
    }
    // The array uses the bytes without copying them, so `bytes` must outlive both it and the
    // buffer. It does, because decode finishes before this function returns.
    QByteArray data =
        QByteArray::fromRawData(bytes.value().data(), static_cast<qsizetype>(bytes.value().size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return decode(buffer, path);
}

}  // namespace pomi::settings
