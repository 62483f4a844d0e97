/*
 * Tests the X11 desktop on two monitors side by side, where its coordinates and the root window's
 * differ. The desktop measures from the primary's corner, which lies at root x 1280, so its x is
 * the root's x minus 1280 and is negative on the left monitor. Tools such as xdotool and xwininfo
 * speak in root coordinates, so the tests convert between the two.
 */
#include <gtest/gtest.h>

#include "EventLoop.h"
#include "HeadlessDesktop.h"
#include "QtTestWindow.h"
#include "X11DesktopFixture.h"
#include "platform/x11/X11Desktop.h"

namespace pomi::platform::x11 {
namespace {

using pomi::platform::testing::commandOutput;
using pomi::platform::testing::createTestWindow;
using pomi::platform::testing::isViewable;
using pomi::platform::testing::rootGeometryOf;
using pomi::test::pumpUntil;

// A 1920x1080 primary at root x 1280 and a 1280x1024 monitor left of it at root 0,0,
// each with a 40 px panel at its bottom.
class X11DesktopDualTest : public pomi::platform::testing::X11DesktopFixture {};

TEST_F(X11DesktopDualTest, monitorsComeInRandrOrderMeasuredFromThePrimary) {
    EXPECT_EQ(desktop->monitors(),
              (std::vector<DisplayMonitor>{{Rect{0, 0, 1920, 1080}, 1.0},
                                           {Rect{-1280, 0, 1280, 1024}, 1.0}}));
    EXPECT_EQ(desktop->primaryMonitorOrigin(), (Point{0, 0}));
}

// One point in the desktop's coordinates and the work area expected for it; the name becomes the
// test's suffix.
struct NearCase {
    const char* name;
    Point point;
    Rect workArea;
};

class X11DesktopDualNearTest : public X11DesktopDualTest,
                               public ::testing::WithParamInterface<NearCase> {};

// Each panel reserves its own monitor's bottom; the left panel sits 56 px above the
// root's bottom edge because that monitor is shorter.
TEST_P(X11DesktopDualNearTest, workAreaIsThatOfTheNearestMonitor) {
    EXPECT_EQ(desktop->workAreaNear(GetParam().point), GetParam().workArea);
    EXPECT_EQ(desktop->rawDpiNear(GetParam().point), (RawDpi{96, 96}));
}

// Heights are the monitor's less its 40 px panel: 1080 - 40 = 1040 and 1024 - 40 = 984. The point
// -600,1070 lies on no monitor: it is about 46 px below the left one but 600 px from the primary,
// so the left one is nearest.
INSTANTIATE_TEST_SUITE_P(
    Points, X11DesktopDualNearTest,
    ::testing::Values(NearCase{"primaryCentre", {960, 540}, Rect{0, 0, 1920, 1040}},
                      NearCase{"leftCentre", {-640, 512}, Rect{-1280, 0, 1280, 984}},
                      NearCase{"gapBelowLeftMonitor", {-600, 1070}, Rect{-1280, 0, 1280, 984}},
                      NearCase{"leftOfEverything", {-3000, 10}, Rect{-1280, 0, 1280, 984}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(X11DesktopDualTest, cursorOnTheLeftMonitorIsNegative) {
    // Root x 100 less the primary's 1280 gives the expected -1180.
    commandOutput("xdotool mousemove 100 100");
    EXPECT_EQ(desktop->cursorPosition(), (Point{-1180, 100}));
}

TEST_F(X11DesktopDualTest, overlayPlacedOverTheUnionCoversBothMonitors) {
    const auto window = createTestWindow();
    const NativeWindow id = window->winId();
    desktop->markOverlayWindow(id);
    window->show();
    ASSERT_TRUE(pumpUntil([id] { return isViewable(id); }));

    // The union starts at -1280 and is 1280 + 1920 = 3200 wide. In root coordinates, which
    // xwininfo reports, its corner is 0,0. The check polls because the move may not have taken
    // effect when the call returns.
    desktop->placeOverlay(id, Rect{-1280, 0, 3200, 1080});
    EXPECT_TRUE(pumpUntil([id] {
        return rootGeometryOf(id) == Rect{0, 0, 3200, 1080};
    })) << commandOutput("xwininfo -id " + std::to_string(id));
}

}  // namespace
}  // namespace pomi::platform::x11
