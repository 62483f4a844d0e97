#pragma once

#include <QImage>
#include <optional>
#include <string>

namespace pomi::settings {

// The picture at a pet's preview address: an asset address resolves under `assetRoot`
// (":" for the pictures built into the program), "asset://localhost/..." names a file on
// disk. A null image when there is no address or it cannot be read.
QImage previewPicture(const std::optional<std::string>& address, const std::string& assetRoot);

}  // namespace pomi::settings
