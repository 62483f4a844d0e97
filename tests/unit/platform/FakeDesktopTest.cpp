/*
 * Checks the scripted desktop that stands in for a real one in other tests: its monitor queries,
 * its switchable failures, its record of window calls and its autostart entries. The fixture sets
 * up two monitors, and tests change the public fields to make single answers fail. An empty
 * optional means the question could not be answered, which differs from an empty list.
 */
#include "platform/fake/FakeDesktop.h"

#include <gtest/gtest.h>

#include <thread>

namespace pomi::platform {
namespace {

// A 1280x1024 monitor left of a 1920x1080 primary with a 40 px taskbar.
class FakeDesktopTest : public ::testing::Test {
protected:
    // The order matters, since tests reach the primary as screens[0] and the left monitor as
    // screens[1]. Without a work area of its own, the left monitor offers its whole rectangle.
    void SetUp() override {
        desktop.addMonitor(Rect{0, 0, 1920, 1080}, true, Rect{0, 0, 1920, 1040});
        desktop.addMonitor(Rect{-1280, 0, 1280, 1024}).rawDpi = RawDpi{120, 120};
    }
    FakeDesktop desktop;
};

struct NearestCase {
    const char* name;
    Point point;
    Rect expectedWorkArea;
};

// Joins the two-monitor setup with a parameter, so every point is asked of the same layout.
class FakeDesktopNearestTest : public FakeDesktopTest,
                               public ::testing::WithParamInterface<NearestCase> {};

TEST_P(FakeDesktopNearestTest, answersForTheNearestMonitor) {
    EXPECT_EQ(desktop.workAreaNear(GetParam().point), GetParam().expectedWorkArea);
}

const Rect primaryWork{0, 0, 1920, 1040};
const Rect leftWork{-1280, 0, 1280, 1024};

// The left monitor ends at row 1023, so row 1060 lies below it. From x = -300 it is still the
// closer one, about 37 px up against 300 px across; from x = -10 the primary is only 10 px away.
INSTANTIATE_TEST_SUITE_P(
    Points, FakeDesktopNearestTest,
    ::testing::Values(NearestCase{"insidePrimary", {960, 540}, primaryWork},
                      NearestCase{"primaryLeftEdge", {0, 0}, primaryWork},
                      NearestCase{"leftMonitorLastColumn", {-1, 500}, leftWork},
                      NearestCase{"belowLeftMonitorGap", {-300, 1060}, leftWork},
                      NearestCase{"gapCloserToPrimary", {-10, 1060}, primaryWork},
                      NearestCase{"farRightOfPrimary", {5000, 5000}, primaryWork},
                      NearestCase{"farLeftOfAll", {-9000, -50}, leftWork}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeDesktopTest, scriptedFailuresAnswerNothing) {
    EXPECT_EQ(desktop.rawDpiNear({-100, 10}), (RawDpi{120, 120}));
    EXPECT_EQ(desktop.primaryMonitorOrigin(), (Point{0, 0}));

    // Losing one monitor's DPI silences only points near that monitor; the primary still answers
    // 96.
    desktop.screens[1].rawDpi.reset();
    desktop.primaryFails = true;
    EXPECT_EQ(desktop.rawDpiNear({-100, 10}), std::nullopt);
    EXPECT_EQ(desktop.primaryMonitorOrigin(), std::nullopt);
    EXPECT_EQ(desktop.rawDpiNear({100, 10}), (RawDpi{96, 96}));

    // With the list failing, even a point on the primary gets no work area.
    desktop.monitorsFail = true;
    EXPECT_EQ(desktop.monitors(), std::nullopt);
    EXPECT_EQ(desktop.workAreaNear({100, 10}), std::nullopt);
}

// Having no primary is not a failed query: both monitors are still listed.
TEST_F(FakeDesktopTest, noPrimaryScreenMeansNoPrimaryOrigin) {
    desktop.screens[0].primary = false;
    EXPECT_EQ(desktop.primaryMonitorOrigin(), std::nullopt);
    ASSERT_TRUE(desktop.monitors().has_value());
    EXPECT_EQ(desktop.monitors()->size(), 2U);
}

TEST(FakeDesktopWithoutMonitors, answersNothingNear) {
    FakeDesktop desktop;
    EXPECT_EQ(desktop.workAreaNear({0, 0}), std::nullopt);
    EXPECT_EQ(desktop.monitors(), std::vector<DisplayMonitor>{});
}

// The width counts from 1 to 100, so the last placement proves that none was lost or overtaken.
TEST(FakeDesktopWindowCalls, placementsFromAnotherThreadAreRecordedInOrder) {
    FakeDesktop desktop;
    desktop.markOverlayWindow(7);
    std::thread placer([&desktop] {
        for (std::uint32_t i = 1; i <= 100; ++i) {
            desktop.placeOverlay(7, Rect{-1280, 0, i, 1080});
        }
    });
    for (int i = 0; i < 100; ++i) {
        desktop.raiseOverlay(7);
    }
    // Joining first makes the record complete before it is read.
    placer.join();

    const auto placements = desktop.placements();
    ASSERT_EQ(placements.size(), 100U);
    EXPECT_EQ(placements.back(), (OverlayPlacement{7, Rect{-1280, 0, 100, 1080}}));
    EXPECT_EQ(desktop.raisedWindows().size(), 100U);
    EXPECT_EQ(desktop.markedWindows(), std::vector<NativeWindow>{7});
}

TEST(FakeDesktopAutostart, keepsOneEntryPerNameAndCanFail) {
    FakeDesktop desktop;
    ASSERT_TRUE(desktop.enableAutostart("Pomi", "/opt/pomi/pomi", {"--flag1", "--flag2"}));
    EXPECT_TRUE(desktop.isAutostartEnabled("Pomi").value());
    EXPECT_FALSE(desktop.isAutostartEnabled("Other").value());

    desktop.autostartError = "registry unavailable";
    EXPECT_EQ(desktop.isAutostartEnabled("Pomi").error(), "registry unavailable");
    EXPECT_FALSE(desktop.disableAutostart("Pomi"));

    desktop.autostartError.reset();
    ASSERT_TRUE(desktop.disableAutostart("Pomi"));
    // Disabling an entry that is already gone still succeeds.
    EXPECT_TRUE(desktop.disableAutostart("Pomi"));
    EXPECT_FALSE(desktop.isAutostartEnabled("Pomi").value());
}

}  // namespace
}  // namespace pomi::platform
