/*
 * Turns a pet definition into one still picture. petPicture picks the preview address, lets
 * previewPicture resolve and read it, and cuts a single frame out when the picture is a sprite
 * sheet. A missing address, an unresolved path or an unreadable file gives a null image.
 */
#include "settings/window/PreviewPicture.h"

#include "engine/AnimationRegistry.h"
#include "engine2d/AssetAddress.h"
#include "settings/PictureFile.h"
#include "settings/page/PreviewFrame.h"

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

QImage petPicture(const engine::PetDefinition& pet, const std::string& assetRoot) {
    std::optional<std::string> address = previewFrame(pet);
    if (address && pet.type == "custom") {
        address = engine2d::assetAddressForFile(*address);
    }
    const QImage picture = previewPicture(address, assetRoot);
    const engine::PetDefinition::State* state = previewState(pet);
    if (picture.isNull() || pet.useIndividualFrames || state == nullptr) {
        return picture;
    }
    const auto [frameWidth, frameHeight] = engine::AnimationRegistry::getFrameSize(pet);
    const int width = static_cast<int>(frameWidth);
    const int height = static_cast<int>(frameHeight);
    // A frame wider than the sheet would make `columns` 0 and the division below invalid.
    if (width <= 0 || height <= 0 || width > picture.width()) {
        return {};
    }
    // start and spriteLine count from 1, and a start of 0 selects by line. With start 0,
    // spriteLine 3 and a highest frame count of 8, first is 16; on a sheet 8 frames wide that is
    // column 0, row 2.
    const int first =
        state->second.start != 0
            ? state->second.start - 1
            : (state->second.spriteLine - 1) * engine::AnimationRegistry::getHighestFrameMax(pet);
    const int columns = picture.width() / width;
    return picture.copy((first % columns) * width, (first / columns) * height, width, height);
}

}  // namespace pomi::settings
