#include <gtest/gtest.h>

#include "engine/input/CanvasPoint.h"

namespace pomi::engine {
namespace {

struct PointCase {
    const char* name;
    double devicePixelRatio;
    LayoutMapping mapping;
    engine2d::Vec2 window;  // logical pixels in the overlay window
    engine2d::Vec2 canvas;
};

class WindowToCanvas : public ::testing::TestWithParam<PointCase> {};

// The window sits at the desktop's origin, so its origin plays no part; physical pixels
// are logical ones times the device pixel ratio.
TEST_P(WindowToCanvas, IsPhysicalPixelsOverTheLayoutScale) {
    const PointCase& c = GetParam();
    const engine2d::Vec2 canvas =
        windowToCanvas(c.window.x, c.window.y, c.devicePixelRatio, c.mapping);
    EXPECT_DOUBLE_EQ(canvas.x, c.canvas.x);
    EXPECT_DOUBLE_EQ(canvas.y, c.canvas.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowToCanvas,
    ::testing::Values(
        PointCase{"Plain", 1, {}, {300, 200}, {300, 200}},
        PointCase{"ScaledDesktop", 1.5, {-1280, -100, 1.5}, {300, 200}, {300, 200}},
        PointCase{"UnscaledQtOnAScaledLayout", 1, {0, 0, 1.5}, {300, 200}, {200, 400.0 / 3}},
        PointCase{"ScaledQtOnAPlainLayout", 2, {}, {300, 200}, {600, 400}}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.name; });

TEST(ScreenToCanvas, ShiftsByTheOriginThenDividesByTheLayoutScale) {
    const engine2d::Vec2 canvas = screenToCanvas(-1280, 380, LayoutMapping{-1280, -100, 1.5});
    EXPECT_DOUBLE_EQ(canvas.x, 0);
    EXPECT_DOUBLE_EQ(canvas.y, 320);
}

}  // namespace
}  // namespace pomi::engine
