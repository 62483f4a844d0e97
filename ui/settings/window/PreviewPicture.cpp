#include "settings/window/PreviewPicture.h"

#include "engine2d/AssetAddress.h"
#include "settings/PictureFile.h"

namespace pomi::settings {

QImage previewPicture(const std::optional<std::string>& address, const std::string& assetRoot) {
    if (!address) {
        return {};
    }
    const std::optional<std::string> path = engine2d::filePathForAddress(*address, assetRoot);
    if (!path) {
        return {};
    }
    Result<QImage> picture = readPictureFile(*path);
    return picture ? std::move(picture).value() : QImage();
}

}  // namespace pomi::settings
