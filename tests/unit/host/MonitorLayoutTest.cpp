/*
 * Checks what the host reports about monitor geometry. The HostFixture tests describe monitors to
 * a fake desktop, send get_monitor_layout or get_window_logical_size through call(), and then
 * compare the JSON reply and often the captured log lines. The other suites call two plain
 * functions directly: logicalWindowSize, which turns physical pixels into logical ones, and
 * virtualDesktopBounds, which joins monitor rectangles into one. Monitors have to be added before
 * the call that reads them, and positions left of or above the primary are negative.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "HostFixture.h"
#include "app/cmd/WindowSize.h"
#include "app/utils/VirtualDesktop.h"

namespace pomi::test {
namespace {

using app::Json;
using platform::Rect;

TEST_F(HostFixture, OneScaledMonitorWithABottomTaskbar) {
    // The work area is 48 pixels shorter than the monitor (1080 - 1032), and that difference is
    // the taskbar figure expected in the log.
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true, Rect{0, 0, 1920, 1032}, 1.5);
    const app::CommandResult reply = call("get_monitor_layout");
    ASSERT_TRUE(reply.ok());
    // Work area and scale come straight from the line above. The raw DPI of 96 is not passed in,
    // so it is what the fake monitor starts with, and it stays 96 although the scale is 1.5.
    EXPECT_EQ(reply.value(), Json::parse(R"([{"x":0,"y":0,"width":1920,"height":1080,
        "work_x":0,"work_y":0,"work_width":1920,"work_height":1032,"scale":1.5,
        "raw_dpi_x":96,"raw_dpi_y":96,"is_primary":true,"label":"main"}])"));
    // The whole log is compared, so wording and order both count: the work-area line and the
    // summary of the monitor, then the closing line with the count.
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{
                  "[Pomi::app::cmd][INFO] Monitor 'main' work area: 1920x1032 at (0,0) \u2014 "
                  "taskbar=48px",
                  "[Pomi::app::cmd][INFO] Monitor main: size=1920x1080 work=1920x1032@(0,0) "
                  "scale=1.5 raw_dpi=96x96",
                  "[Pomi::app::cmd][INFO] get_monitor_layout returning 1 monitors"}));
}

struct LabelCase {
    const char* name;
    std::vector<bool> primary;  // per monitor, in enumeration order
    // When set, the desktop cannot tell which monitor is primary, whatever the flags in the list
    // above say.
    bool primaryFails;
    std::vector<std::string> labels;
};

class MonitorLabels : public HostFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(MonitorLabels, CountOnlyTheMonitorsThatAreNotPrimary) {
    const LabelCase& c = GetParam();
    for (std::size_t i = 0; i < c.primary.size(); ++i) {
        // Monitors stand side by side at x = 0, 1920, 3840, so no two share a corner. That matters
        // because monitors with the primary's corner are all labelled main.
        desktop.addMonitor(Rect{static_cast<std::int32_t>(i) * 1920, 0, 1920, 1080}, c.primary[i]);
    }
    desktop.primaryFails = c.primaryFails;
    std::vector<std::string> labels;
    std::vector<bool> primaries;
    for (const Json& record : call("get_monitor_layout").value()) {
        labels.push_back(record.at("label"));
        primaries.push_back(record.at("is_primary"));
    }
    EXPECT_EQ(labels, c.labels);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Both vectors grow together in the loop above, so one index fits both. The flag and the
        // label must agree: is_primary is true exactly where the label is main.
        EXPECT_EQ(primaries[i], labels[i] == "main") << "monitor " << i;
    }
}

// The overlay number is a count of the non-primary monitors so far, not the position in the list.
// In PrimarySecond the third monitor is therefore overlay_1, not overlay_2. With no primary known,
// numbering starts at the first monitor and nobody is main.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MonitorLabels,
    ::testing::Values(
        LabelCase{"PrimaryFirst", {true, false, false}, false, {"main", "overlay_0", "overlay_1"}},
        LabelCase{"PrimarySecond", {false, true, false}, false, {"overlay_0", "main", "overlay_1"}},
        LabelCase{"NoPrimaryKnown", {true, false}, true, {"overlay_0", "overlay_1"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The primary is recognised by its top-left corner and not by its size: the second monitor is
// 1280x1024 and was not added as primary, yet it shares (0,0) and is reported as main too.
TEST_F(HostFixture, MonitorsSharingThePrimaryCornerAreAllMain) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    desktop.addMonitor(Rect{0, 0, 1280, 1024});
    const Json records = call("get_monitor_layout").value();
    ASSERT_EQ(records.size(), 2u);
    for (const Json& record : records) {
        EXPECT_EQ(record.at("label"), "main");
        EXPECT_EQ(record.at("is_primary"), true);
    }
}

TEST_F(HostFixture, LeftTaskbarAndMonitorLeftOfThePrimary) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    desktop.addMonitor(Rect{-1920, 0, 1920, 1080}, false, Rect{-1872, 0, 1872, 1080});
    const Json left = call("get_monitor_layout").value().at(1);
    EXPECT_EQ(left.at("x"), -1920);
    EXPECT_EQ(left.at("work_x"), -1872);
    EXPECT_EQ(left.at("work_width"), 1872);
    // Index 2 is the first line about the second monitor, after two lines for the first. The
    // taskbar figure is the difference in height, 1080 - 1080 = 0; the 48 pixels taken at the left
    // show up in the width, 1920 - 1872.
    EXPECT_EQ(log.lines().at(2),
              "[Pomi::app::cmd][INFO] Monitor 'overlay_0' work area: 1872x1080 at (-1872,0) "
              "\u2014 taskbar=0px");
}

TEST_F(HostFixture, UnreadableDetailsFallBack) {
    platform::FakeMonitor& monitor = desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    // With no work area the reply falls back to the full monitor size, and with no raw DPI it
    // falls back to 0 on both axes.
    monitor.workArea.reset();
    monitor.rawDpi.reset();
    const Json record = call("get_monitor_layout").value().at(0);
    EXPECT_EQ(record.at("work_width"), 1920);
    EXPECT_EQ(record.at("work_height"), 1080);
    EXPECT_EQ(record.at("raw_dpi_x"), 0);
    EXPECT_EQ(record.at("raw_dpi_y"), 0);
    // No work-area line: only the summary and the closing line.
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(HostFixture, UnreadableMonitorListGivesAnEmptyArray) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true);
    // A monitor is present, so the empty array can only come from the failed listing. The failure
    // is not passed on as an error: value() is still an array, and the log counts 0 monitors.
    desktop.monitorsFail = true;
    EXPECT_EQ(call("get_monitor_layout").value(), Json::array());
    EXPECT_EQ(log.lines(), (std::vector<std::string>{
                               "[Pomi::app::cmd][INFO] get_monitor_layout returning 0 monitors"}));
}

TEST_F(HostFixture, ScaleThatIsNotFiniteIsNull) {
    desktop.addMonitor(Rect{0, 0, 1920, 1080}, true, std::nullopt,
                       std::numeric_limits<double>::infinity());
    // JSON has no number for infinity, so the field stays in the record and holds null.
    EXPECT_TRUE(call("get_monitor_layout").value().at(0).at("scale").is_null());
}

struct SizeCase {
    const char* name;
    std::uint32_t physicalWidth, physicalHeight;
    double scale;
    std::uint32_t width, height;
};

class LogicalSize : public ::testing::TestWithParam<SizeCase> {};

// The expected sizes are the physical ones divided by the scale and rounded, while the physical
// size is handed through unchanged.
TEST_P(LogicalSize, RoundsHalfAwayFromZero) {
    const SizeCase& c = GetParam();
    const app::WindowSize size = app::logicalWindowSize(c.physicalWidth, c.physicalHeight, c.scale);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    EXPECT_EQ(size.physical_width, c.physicalWidth);
}

// Laptop125 gives 1366 / 1.25 = 1092.8, so 1093, and 768 / 1.25 = 614.4, so 614. HalfRoundsUp
// gives 1.5 and 2.5, so 2 and 3; rounding to even would make the second one 2. With a scale of
// zero, 10 / 0 is infinite and is held at the largest 32-bit value, while 0 / 0 is no number and
// becomes 0.
INSTANTIATE_TEST_SUITE_P(Sizes, LogicalSize,
                         ::testing::Values(SizeCase{"Laptop125", 1366, 768, 1.25, 1093, 614},
                                           SizeCase{"HalfRoundsUp", 3, 5, 2, 2, 3},
                                           SizeCase{"Unscaled", 1920, 1080, 1, 1920, 1080},
                                           SizeCase{"ZeroScaleClamps", 10, 0, 0, 4294967295u, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostFixture, WindowLogicalSizeOfTheCallingWindow) {
    factory.createSettingsWindow(app::WindowTheme::System, true);
    // The third argument is the label of the window the call is made from, and the command
    // measures that window. At scale 1 logical and physical sizes are the same.
    const Json size = call("get_window_logical_size", Json::object(), app::kSettingsLabel).value();
    EXPECT_EQ(size.at("width"), 650);
    EXPECT_EQ(size.at("height"), 450);
    EXPECT_EQ(size.at("scale"), 1);

    // An unknown caller gets a successful reply holding null, and the error goes to the log.
    EXPECT_TRUE(call("get_window_logical_size", Json::object(), "gone").value().is_null());
    EXPECT_EQ(log.lines().back(),
              "[Pomi::app::cmd][ERROR] get_window_logical_size failed: the calling window was "
              "not found");
}

struct BoundsCase {
    const char* name;
    std::vector<Rect> monitors;
    Rect bounds;
};

class VirtualDesktopBounds : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(VirtualDesktopBounds, CoverEveryMonitor) {
    std::vector<platform::DisplayMonitor> monitors;
    for (const Rect& rect : GetParam().monitors) {
        monitors.push_back(platform::DisplayMonitor{rect, 1});
    }
    EXPECT_EQ(app::virtualDesktopBounds(monitors), GetParam().bounds);
}

// The bounds run from the smallest left and top to the largest right and bottom. In
// DifferentHeights x goes from -1280 to 1920, which is 3200 wide, and y from -200 to the larger of
// 1080 and 824, which is 1280 high.
INSTANTIATE_TEST_SUITE_P(
    Layouts, VirtualDesktopBounds,
    ::testing::Values(BoundsCase{"One", {{0, 0, 1920, 1080}}, {0, 0, 1920, 1080}},
                      BoundsCase{"LeftOfPrimary",
                                 {{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}},
                                 {-1920, 0, 3840, 1080}},
                      BoundsCase{"DifferentHeights",
                                 {{0, 0, 1920, 1080}, {-1280, -200, 1280, 1024}},
                                 {-1280, -200, 3200, 1280}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without monitors there is no rectangle to give, so the result is empty rather than a rectangle
// of size zero, and a caller has to handle that case.
TEST(VirtualDesktopBoundsEmpty, NoMonitorsGiveNoBounds) {
    EXPECT_FALSE(app::virtualDesktopBounds({}).has_value());
}

}  // namespace
}  // namespace pomi::test
