#include "settings/window/PreviewPicture.h"

#include <QImageReader>

#include "engine2d/AssetAddress.h"

namespace pomi::settings {

QImage previewPicture(const std::optional<std::string>& address, const std::string& assetRoot) {
    if (!address) {
        return {};
    }
    const std::optional<std::string> path = engine2d::filePathForAddress(*address, assetRoot);
    if (!path) {
        return {};
    }
    QImageReader reader(QString::fromStdString(*path));
    return reader.read();
}

}  // namespace pomi::settings
