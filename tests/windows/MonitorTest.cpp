#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/Win32Desktop.h"

namespace pomi::platform::win32 {
namespace {

// The headless desktop's two monitors as Wine shows them: the 1920x1080 primary at
// 0, 0 and a 1280x1024 monitor left of it, each with a 40 px panel at its bottom.
class MonitorTest : public testing::Test {
protected:
    Win32Desktop desktop;
};

TEST_F(MonitorTest, MonitorsComeInEnumerationOrderWithThePrimaryAtTheOrigin) {
    EXPECT_EQ(desktop.monitors(), (std::vector<DisplayMonitor>{{Rect{0, 0, 1920, 1080}, 1.0},
                                                               {Rect{-1280, 0, 1280, 1024}, 1.0}}));
    EXPECT_EQ(desktop.primaryMonitorOrigin(), (Point{0, 0}));
}

struct NearCase {
    std::string name;
    Point point;
    Rect workArea;
};

class MonitorNearTest : public MonitorTest, public testing::WithParamInterface<NearCase> {};

// Wine takes every work area from _NET_WORKAREA, one rectangle for the whole X screen
// (it warns that this may be wrong with several monitors): both end where the left
// monitor's panel begins, y 984. Windows would give each monitor its own.
TEST_P(MonitorNearTest, WorkAreaAndRawDpiAreThoseOfTheNearestMonitor) {
    EXPECT_EQ(desktop.workAreaNear(GetParam().point), GetParam().workArea);
    EXPECT_EQ(desktop.rawDpiNear(GetParam().point), (RawDpi{96, 96}));
}

INSTANTIATE_TEST_SUITE_P(
    Points, MonitorNearTest,
    testing::Values(NearCase{"PrimaryCentre", {960, 540}, Rect{0, 0, 1920, 984}},
                    NearCase{"LeftCentre", {-640, 512}, Rect{-1280, 0, 1280, 984}},
                    NearCase{"GapBelowLeftMonitor", {-600, 1070}, Rect{-1280, 0, 1280, 984}},
                    NearCase{"FarLeftOfEverything", {-30000, 10}, Rect{-1280, 0, 1280, 984}},
                    NearCase{"FarRightOfEverything", {30000, 10}, Rect{0, 0, 1920, 984}}),
    [](const testing::TestParamInfo<NearCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::platform::win32
