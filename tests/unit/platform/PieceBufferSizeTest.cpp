#include "platform/wayland/PieceBufferSize.h"

#include <gtest/gtest.h>

namespace pomi::platform::wayland {
namespace {

TEST(PieceBufferSizeTest, ABoxGetsWholeTilesAndAtLeastOne) {
    EXPECT_EQ(PieceBufferSize::forBox({5, 7, 1, 1}).width, 64);
    const PieceBufferSize size = PieceBufferSize::forBox({0, 0, 130, 64});
    EXPECT_EQ(size.width, 192);
    EXPECT_EQ(size.height, 64);
}

struct Suiting {
    int width;
    int height;
    Rect box;
    bool suits;
};

class PieceBufferSuitsTest : public testing::TestWithParam<Suiting> {};

TEST_P(PieceBufferSuitsTest, ABufferIsKeptWhileTheBoxFitsAndFillsEnoughOfIt) {
    const Suiting& c = GetParam();
    EXPECT_EQ((PieceBufferSize{c.width, c.height}.suits(c.box)), c.suits);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PieceBufferSuitsTest,
    testing::Values(
        // a picture a little smaller or larger within the same tiles
        Suiting{128, 128, {40, 40, 100, 90}, true}, Suiting{128, 128, {40, 40, 128, 128}, true},
        // outgrown, in either direction
        Suiting{128, 128, {0, 0, 129, 50}, false}, Suiting{128, 128, {0, 0, 50, 129}, false},
        // a quarter of it still needed, then less
        Suiting{256, 256, {0, 0, 128, 128}, true}, Suiting{256, 256, {0, 0, 64, 128}, false}));

}  // namespace
}  // namespace pomi::platform::wayland
