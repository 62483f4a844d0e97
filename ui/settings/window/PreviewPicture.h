#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// The file that holds the picture standing for a pet (PreviewFrame.h): a "custom" pet's
// path is a file on disk, an asset address resolves under `assetRoot` (":" for the
// pictures built into the program). Nothing when the pet names no picture.
std::optional<std::string> petPicturePath(const engine::PetDefinition& pet,
                                          const std::string& assetRoot);

// The pet's picture out of the decoded file: of a sprite sheet only the state's first
// frame; a null image when the sheet does not hold that frame.
QImage petPictureFrom(const QImage& decoded, const engine::PetDefinition& pet);

}  // namespace pomi::settings
