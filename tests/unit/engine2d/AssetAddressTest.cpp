/*
 * Checks the two-way translation between file paths and asset addresses. A disk path goes through
 * assetAddressForFile and back through filePathForAddress, while the parameterised table feeds
 * addresses straight to filePathForAddress with /opt/pomi as the root for plain asset paths.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine2d/AssetAddress.h"

namespace pomi::engine2d {
namespace {

TEST(AssetAddress, DiskPathsAreEncodedAsOneComponentAndDecodeBack) {
    const std::string address = assetAddressForFile("/home/ana/My Pets/walk_01 (1).png");
    // Slashes become %2F, so the whole path is one URL component, and the space becomes %20;
    // parentheses, dots and underscores stay as they are.
    EXPECT_EQ(address, "asset://localhost/%2Fhome%2Fana%2FMy%20Pets%2Fwalk_01%20(1).png");
    EXPECT_EQ(filePathForAddress(address, "/opt/pomi"), "/home/ana/My Pets/walk_01 (1).png");

    // Backslashes, the drive colon and a non-ASCII letter must survive the round trip; the encoded
    // form itself is not pinned down.
    const std::string windows = "C:\\Users\\Zoë\\pet.png";
    EXPECT_EQ(filePathForAddress(assetAddressForFile(windows), "/opt/pomi"), windows);
}

struct AddressCase {
    const char* name;
    const char* address;
    // nullopt means the address must be refused as a whole.
    std::optional<std::string> path;
};

class AssetAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AssetAddressTest, ResolvesToAFile) {
    EXPECT_EQ(filePathForAddress(GetParam().address, "/opt/pomi"), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AssetAddressTest,
    ::testing::Values(AddressCase{"AssetPathUnderTheRoot", "/media/Pomi/walk/frame_00.png",
                                  "/opt/pomi/media/Pomi/walk/frame_00.png"},
                      AddressCase{"RelativeAssetPath", "media/a.png", "/opt/pomi/media/a.png"},
                      AddressCase{"OtherScheme", "https://example.org/a.png", std::nullopt},
                      AddressCase{"BrokenEncoding", "asset://localhost/%2Fa%2", std::nullopt},
                      AddressCase{"NotHex", "asset://localhost/%zz", std::nullopt},
                      AddressCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::engine2d
