/*
 * Checks how the space that panels reserve is cut from a monitor. A strut measures its thickness
 * from an edge of the whole root window, not of the monitor, and applies only along a stretch of
 * that edge. Small builders make one-sided struts for the table of cases, and the last tests read
 * struts from raw property values.
 */
#include "platform/x11/WorkArea.h"

#include <gtest/gtest.h>

namespace pomi::platform::x11 {
namespace {

// Root 3200x1080: a 1280x1024 monitor at 0,0 left of a 1920x1080 monitor at 1280,0.
constexpr std::uint32_t rootWidth = 3200;
// The root is 56 rows taller than the left monitor, so a bottom band must be thicker than 56 to
// reach that monitor at all.
constexpr std::uint32_t rootHeight = 1080;
const Rect leftMonitor{0, 0, 1280, 1024};
const Rect rightMonitor{1280, 0, 1920, 1080};

// The end column is the last one covered, not one past it. Sides left unset reserve nothing.
Strut bottomPanel(std::uint32_t thickness, std::uint32_t startX, std::uint32_t endX) {
    Strut strut;
    strut.bottom = thickness;
    strut.bottomStartX = startX;
    strut.bottomEndX = endX;
    return strut;
}

Strut leftPanel(std::uint32_t thickness, std::uint32_t startY, std::uint32_t endY) {
    Strut strut;
    strut.left = thickness;
    strut.leftStartY = startY;
    strut.leftEndY = endY;
    return strut;
}

Strut topPanel(std::uint32_t thickness, std::uint32_t startX, std::uint32_t endX) {
    Strut strut;
    strut.top = thickness;
    strut.topStartX = startX;
    strut.topEndX = endX;
    return strut;
}

Strut rightPanel(std::uint32_t thickness, std::uint32_t startY, std::uint32_t endY) {
    Strut strut;
    strut.right = thickness;
    strut.rightStartY = startY;
    strut.rightEndY = endY;
    return strut;
}

struct WorkAreaCase {
    const char* name;
    Rect monitor;
    std::vector<Strut> struts;
    Rect expected;
};

class WorkAreaTest : public ::testing::TestWithParam<WorkAreaCase> {};

// Root sizes are needed because right and bottom struts are measured back from the far edges.
TEST_P(WorkAreaTest, isTheMonitorMinusTheStrutsThatCoverIt) {
    EXPECT_EQ(workAreaOf(GetParam().monitor, GetParam().struts, rootWidth, rootHeight),
              GetParam().expected);
}

// A bottom band of 96 starts at row 1080 - 96 = 984, which leaves the left monitor 984 rows; one
// of 40 starts at 1040, below its last row. Struts on the same side do not add up: 40 and 60 leave
// 1080 - 60 = 1020. A strut larger than the monitor leaves a width or height of 0, with the corner
// held at the monitor's edge, as in x = 1280 for a left strut of 2000.
INSTANTIATE_TEST_SUITE_P(
    Struts, WorkAreaTest,
    ::testing::Values(
        WorkAreaCase{"noStruts", rightMonitor, {}, rightMonitor},
        WorkAreaCase{"bottomPanelOnItsMonitor",
                     rightMonitor,
                     {bottomPanel(40, 1280, 3199)},
                     Rect{1280, 0, 1920, 1040}},
        WorkAreaCase{"bottomPanelOfTheOtherMonitor",
                     leftMonitor,
                     {bottomPanel(40, 1280, 3199)},
                     leftMonitor},
        // The shorter monitor's panel reserves from the root's bottom edge up to its own top.
        WorkAreaCase{"panelOfAShorterMonitor",
                     leftMonitor,
                     {bottomPanel(96, 0, 1279)},
                     Rect{0, 0, 1280, 984}},
        WorkAreaCase{"shorterMonitorsPanelLeavesTheTallerOne",
                     rightMonitor,
                     {bottomPanel(96, 0, 1279)},
                     rightMonitor},
        WorkAreaCase{"bandOnlyInTheGapBelowTheShorterMonitor",
                     leftMonitor,
                     {bottomPanel(40, 0, 1279)},
                     leftMonitor},
        WorkAreaCase{"lastColumnOfTheLeftMonitorCounts",
                     leftMonitor,
                     {bottomPanel(96, 1279, 1279)},
                     Rect{0, 0, 1280, 984}},
        WorkAreaCase{"leftDock", leftMonitor, {leftPanel(48, 0, 1023)}, Rect{48, 0, 1232, 1024}},
        WorkAreaCase{
            "leftDockIsNotOnTheRightMonitor", rightMonitor, {leftPanel(48, 0, 1079)}, rightMonitor},
        WorkAreaCase{"topAndRightBars",
                     rightMonitor,
                     {topPanel(30, 1280, 3199), rightPanel(64, 0, 1079)},
                     Rect{1280, 30, 1856, 1050}},
        WorkAreaCase{"twoBottomPanelsKeepTheThicker",
                     rightMonitor,
                     {bottomPanel(40, 1280, 3199), bottomPanel(60, 2000, 2100)},
                     Rect{1280, 0, 1920, 1020}},
        WorkAreaCase{"strutCoveringAllOfIt",
                     leftMonitor,
                     {leftPanel(2000, 0, 1079)},
                     Rect{1280, 0, 0, 1024}},
        WorkAreaCase{"strutThickerThanTheRoot",
                     rightMonitor,
                     {bottomPanel(5000, 0, 3199)},
                     Rect{1280, 0, 1920, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrutTest, fullStrutReservesAlongTheWholeEdge) {
    // The fourth value is the bottom thickness. The short form has no stretch, so the root size
    // supplies one that spans the whole edge.
    const std::uint32_t values[] = {0, 0, 0, 40};
    const auto strut = strutFromFull(values, rootWidth, rootHeight);
    ASSERT_TRUE(strut.has_value());
    EXPECT_EQ(workAreaOf(rightMonitor, {*strut}, rootWidth, rootHeight),
              (Rect{1280, 0, 1920, 1040}));
    // The band lies below the shorter monitor, which keeps all of its height.
    EXPECT_EQ(workAreaOf(leftMonitor, {*strut}, rootWidth, rootHeight), leftMonitor);
}

// The partial form needs twelve values and gets eleven; the full form needs four and gets three.
// Either is refused as a whole rather than filled up with zeros.
TEST(StrutTest, shortPropertiesAreNoStruts) {
    const std::uint32_t values[] = {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(strutFromPartial(values), std::nullopt);
    EXPECT_EQ(strutFromFull(std::span(values, 3), rootWidth, rootHeight), std::nullopt);
}

}  // namespace
}  // namespace pomi::platform::x11
