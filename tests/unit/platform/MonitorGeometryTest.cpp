/*
 * Checks the arithmetic between X11 root coordinates, which start at the root window's corner, and
 * desktop coordinates, which start at the primary monitor's corner. It also covers the choice of
 * the nearest monitor and the DPI worked out from a monitor's size in pixels and millimetres.
 * Functions that need a monitor to choose from answer with an empty optional for an empty list.
 */
#include "platform/x11/MonitorGeometry.h"

#include <gtest/gtest.h>

namespace pomi::platform::x11 {
namespace {

// Root coordinates: a 1280x1024 monitor at 0,0 and a 1920x1080 one at 1280,0.
const XMonitor leftMonitor{Rect{0, 0, 1280, 1024}, false, 339, 271};
const XMonitor rightMonitor{Rect{1280, 0, 1920, 1080}, false, 508, 286};

// Origin and index must agree on the same monitor. With no monitors the origin falls back to 0,0
// while the index stays empty.
TEST(MonitorGeometryTest, originIsThePrimaryCornerElseTheFirstMonitorsElseTheRoot) {
    XMonitor primaryRight = rightMonitor;
    primaryRight.primary = true;
    EXPECT_EQ(layoutOrigin({leftMonitor, primaryRight}), (Point{1280, 0}));
    EXPECT_EQ(primaryIndex({leftMonitor, primaryRight}), 1U);

    // Nobody chose a primary output: the first monitor stands in for it.
    EXPECT_EQ(layoutOrigin({rightMonitor, leftMonitor}), (Point{1280, 0}));
    EXPECT_EQ(primaryIndex({rightMonitor, leftMonitor}), 0U);

    EXPECT_EQ(layoutOrigin({}), (Point{0, 0}));
    EXPECT_EQ(primaryIndex({}), std::nullopt);
}

// Going to the desktop subtracts the origin and going back adds it: 100 - 1280 is -1180. Widths
// and heights stay as they are.
TEST(MonitorGeometryTest, shiftingToTheDesktopAndBackRoundTrips) {
    const Point origin{1280, 0};
    EXPECT_EQ(toDesktop(leftMonitor.rect, origin), (Rect{-1280, 0, 1280, 1024}));
    EXPECT_EQ(toDesktop(Point{100, 100}, origin), (Point{-1180, 100}));
    EXPECT_EQ(toRoot(Rect{-1280, 0, 3200, 1080}, origin), (Rect{0, 0, 3200, 1080}));
    EXPECT_EQ(toRoot(toDesktop(Point{17, 33}, Point{-5, 7}), Point{-5, 7}), (Point{17, 33}));
}

struct NearestCase {
    const char* name;
    Point rootPoint;
    std::size_t expected;
};

class NearestMonitorTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestMonitorTest, picksTheContainingElseTheClosestMonitor) {
    EXPECT_EQ(nearestMonitor({leftMonitor, rightMonitor}, GetParam().rootPoint),
              GetParam().expected);
}

// At 1270,1050 the left monitor is about 27 px up and the right one 10 px across, so the right one
// wins; at x = 600 it is 680 px away and loses.
INSTANTIATE_TEST_SUITE_P(
    Points, NearestMonitorTest,
    ::testing::Values(NearestCase{"insideLeft", {10, 10}, 0},
                      NearestCase{"lastColumnOfLeft", {1279, 500}, 0},
                      NearestCase{"firstColumnOfRight", {1280, 500}, 1},
                      NearestCase{"belowShortMonitorNearTheSeam", {1270, 1050}, 1},
                      NearestCase{"belowShortMonitorFarFromTheSeam", {600, 1050}, 0},
                      NearestCase{"farAboveLeft", {-50, -4000}, 0},
                      NearestCase{"farRightBelow", {9000, 9000}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MonitorGeometryTest, noMonitorIsNearToAnything) {
    EXPECT_EQ(nearestMonitor({}, Point{0, 0}), std::nullopt);
}

struct DpiCase {
    const char* name;
    XMonitor monitor;
    RawDpi expected;
};

class RawDpiTest : public ::testing::TestWithParam<DpiCase> {};

TEST_P(RawDpiTest, comesFromPixelsPerMillimetreRounded) {
    EXPECT_EQ(rawDpiOf(GetParam().monitor), GetParam().expected);
}

// Each axis is worked out alone as pixels / millimetres * 25.4: 1920 / 527 * 25.4 is 92.5, rounded
// to 93. A size of 0 mm gives 0 for that axis only.
INSTANTIATE_TEST_SUITE_P(
    Monitors, RawDpiTest,
    ::testing::Values(
        DpiCase{"fullHd24Inch", {Rect{0, 0, 1920, 1080}, false, 527, 296}, RawDpi{93, 93}},
        DpiCase{"laptop4k", {Rect{0, 0, 3840, 2160}, false, 344, 194}, RawDpi{284, 283}},
        DpiCase{"unknownSize", {Rect{0, 0, 1920, 1080}, false, 0, 0}, RawDpi{0, 0}},
        DpiCase{"unknownHeightOnly", {Rect{0, 0, 1920, 1080}, false, 508, 0}, RawDpi{96, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::platform::x11
