/*
 * Locates a pet's picture file, then cuts the preview frame out of the image once the caller has
 * loaded it. Both steps need the same pet, since its definition gives the path and the frame's
 * place.
 */
#include "settings/window/PreviewPicture.h"

#include "engine/AnimationRegistry.h"
#include "engine2d/AssetAddress.h"
#include "settings/page/PreviewFrame.h"

namespace pomi::settings {

std::optional<std::string> petPicturePath(const engine::PetDefinition& pet,
                                          const std::string& assetRoot) {
    std::optional<std::string> address = previewFrame(pet);
    if (!address) {
        return std::nullopt;
    }
    if (pet.type == "custom") {
        address = engine2d::assetAddressForFile(*address);
    }
    return engine2d::filePathForAddress(*address, assetRoot);
}

QImage petPictureFrom(const QImage& picture, const engine::PetDefinition& pet) {
    const engine::PetDefinition::State* state = previewState(pet);
    // Separate frame files, and pets without a preview state, use the picture whole.
    if (picture.isNull() || pet.useIndividualFrames || state == nullptr) {
        return picture;
    }
    const auto [frameWidth, frameHeight] = engine::AnimationRegistry::getFrameSize(pet);
    const int width = static_cast<int>(frameWidth);
    const int height = static_cast<int>(frameHeight);
    // Also keeps columns at 1 or more, so the divisions by it below cannot be by zero.
    if (width <= 0 || height <= 0 || width > picture.width()) {
        return {};
    }
    // Frames count from 0 here, start and spriteLine from 1: start 6 gives 5; start 0 with
    // spriteLine 3 and a highest frame count of 8 gives 16.
    const int first =
        state->second.start != 0
            ? state->second.start - 1
            : (state->second.spriteLine - 1) * engine::AnimationRegistry::getHighestFrameMax(pet);
    const int columns = picture.width() / width;
    // In a sheet 512 px wide with 128 px square frames, frame 5 is in column 1 of row 1, at (128,
    // 128).
    return picture.copy((first % columns) * width, (first / columns) * height, width, height);
}

}  // namespace pomi::settings
