/*
 * Saves an image as a PNG file and reports a folder that can't be made, or a failed write, as a
 * Status with a message.
 */
#include "art/PngFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

namespace pomi::art {

Status writePng(const QImage& image, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so writing again works.
    if (!QDir().mkpath(folder)) {
        return Status::failure("Cannot create the folder " + folder.toStdString());
    }
    QImageWriter writer(path, "png");
    writer.setQuality(0);  // Qt's PNG writer maps quality 0 to the strongest compression
    if (!writer.write(image)) {
        return Status::failure("Cannot write " + path.toStdString() + ": " +
                               writer.errorString().toStdString());
    }
    return Status::success();
}

}  // namespace pomi::art
