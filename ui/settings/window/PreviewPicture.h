#pragma once

#include <QImage>
#include <optional>
#include <string>

#include "engine/PetDefinition.h"

namespace pomi::settings {

// The picture at a pet's preview address: an asset address resolves under `assetRoot`
// (":" for the pictures built into the program), "asset://localhost/..." names a file on
// disk. A null image when there is no address or it cannot be read.
QImage previewPicture(const std::optional<std::string>& address, const std::string& assetRoot);

// The picture that stands for a pet (PreviewFrame.h): a "custom" pet's path is a file on
// disk, and of a sprite sheet only the state's first frame is taken.
QImage petPicture(const engine::PetDefinition& pet, const std::string& assetRoot);

}  // namespace pomi::settings
