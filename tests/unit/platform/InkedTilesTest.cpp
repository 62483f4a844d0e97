/*
 * Checks the record of which 64-pixel tiles of a buffer have been drawn on. Each case marks
 * rectangles, asks about an area and compares the returned runs exactly, their order included.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/wayland/InkedTiles.h"

namespace pomi::platform::wayland {
namespace {

TEST(InkedTilesTest, AFreshBufferHasNothingToClear) {
    const InkedTiles tiles(1920, 1080);
    // Starts with a leftover rectangle, so the empty result also shows that within clears what it
    // is given.
    std::vector<Rect> parts{{1, 2, 3, 4}};
    tiles.within({0, 0, 1920, 1080}, parts);
    EXPECT_TRUE(parts.empty());
}

struct Case {
    const char* name;
    std::vector<Rect> marked;
    Rect asked;
    std::vector<Rect> parts;
};

// GoogleTest finds this by its argument's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class InkedTilesCases : public ::testing::TestWithParam<Case> {};

TEST_P(InkedTilesCases, AnswerTheDrawnOnTilesWithinTheRectangle) {
    InkedTiles tiles(300, 100);
    for (const Rect& rect : GetParam().marked)
        tiles.mark(rect);
    std::vector<Rect> parts;
    tiles.within(GetParam().asked, parts);
    EXPECT_EQ(parts, GetParam().parts);
}

// In the first case x 70 to 129 touches the tiles at 64 and 128, giving one run 128 wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, InkedTilesCases,
    ::testing::Values(
        Case{"TwoTilesInkedAsOneRun", {{70, 10, 60, 20}}, {0, 0, 300, 100}, {{64, 0, 128, 64}}},
        Case{"TheAskedRectangleCutsTheTiles",
             {{70, 10, 60, 20}},
             {100, 20, 10, 10},
             {{100, 20, 10, 10}}},
        Case{"TilesApartAreRunsApartRowByRow",
             {{0, 0, 1, 1}, {200, 70, 1, 1}},
             {0, 0, 300, 100},
             {{0, 0, 64, 64}, {192, 64, 64, 36}}},
        Case{"TheBufferEdgesCutMarksAndAnswers",
             {{-10, -10, 20, 20}, {290, 90, 50, 50}},
             {-50, -50, 400, 400},
             {{0, 0, 64, 64}, {256, 64, 44, 36}}},
        Case{"NothingInkedOutsideOrByAnEmptyRectangle",
             {{400, 0, 10, 10}, {10, 10, 0, 5}},
             {0, 0, 300, 100},
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::platform::wayland
