#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pomi::engine2d {

// Addresses of pictures. A file on the user's disk is "asset://localhost/" followed by the
// percent-encoded path; any other address without a scheme is a path inside the
// application's assets, such as "/media/Pomi/walk/frame_00.png".
std::string assetAddressForFile(std::string_view path);

// Whether the address is a path inside the application's assets.
bool isApplicationAsset(std::string_view address);

// The file an address names: the decoded disk path, or the asset path under assetRoot.
// Nothing for an address of another scheme or a broken encoding.
std::optional<std::string> filePathForAddress(std::string_view address, std::string_view assetRoot);

}  // namespace pomi::engine2d
