/*
 * Checks how the layout cache refreshes itself from two host commands, one for the monitors and
 * one for the window size. The tests start a refresh, answer the commands in an order of their
 * choosing, and then look at the cache, the completion count and the console lines. A refresh
 * takes effect only after both answers, and a failure or an empty monitor list leaves the previous
 * layout and window size in place. The completion callback runs once in either case, unless the
 * cache has been destroyed first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakePageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"

namespace pomi::engine {
namespace {

using testing::FakePageHost;

// A host answer with one primary monitor at 0,0. The width is in physical pixels, so the cache
// should show it divided by the scale.
Json monitorList(int width, double scale) {
    return Json::array({{{"x", 0},
                         {"y", 0},
                         {"width", width},
                         {"height", 1080},
                         {"work_x", 0},
                         {"work_y", 0},
                         {"work_width", width},
                         {"work_height", 1040},
                         {"scale", scale},
                         {"raw_dpi_x", 96},
                         {"raw_dpi_y", 96},
                         {"is_primary", true},
                         {"label", "main"}}});
}

// The scale is 1, so the logical and physical sizes agree.
Json windowSize(int width, int height) {
    return {{"width", width},
            {"height", height},
            {"scale", 1},
            {"physical_width", width},
            {"physical_height", height}};
}

class LayoutRefreshTest : public ::testing::Test {
protected:
    // Starts a refresh that counts its completions.
    void startRefresh() {
        m_cache->refresh(m_host, [this] { ++m_doneCalls; });
    }

    // A whole refresh that leaves a 1920-pixel monitor at scale 1 and a 1920 × 1080 window.
    void refreshToKnownLayout() {
        startRefresh();
        m_host.reply("get_monitor_layout", CommandReply::success(monitorList(1920, 1)));
        m_host.reply("get_window_logical_size", CommandReply::success(windowSize(1920, 1080)));
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(m_cache->virtualDesktop().monitors.size(), 1u);
        // The count starts over, so a test sees only the completions of the refresh it starts
        // itself.
        m_doneCalls = 0;
    }

    void expectKnownLayoutKept() {
        ASSERT_EQ(m_cache->virtualDesktop().monitors.size(), 1u);
        EXPECT_DOUBLE_EQ(m_cache->virtualDesktop().monitors[0].width, 1920);
        EXPECT_DOUBLE_EQ(m_cache->mapping().layoutScale, 1);
        ASSERT_TRUE(m_cache->windowSize());
        EXPECT_DOUBLE_EQ(m_cache->windowSize()->width, 1920);
    }

    FakePageHost m_host;
    // Held by pointer so that a test can destroy the cache while the host still has its callbacks.
    // Being declared after m_host, it is also destroyed before it.
    std::unique_ptr<MonitorLayoutCache> m_cache = std::make_unique<MonitorLayoutCache>();
    int m_doneCalls = 0;
};

// The scale begins at 1 and not 0, so dividing by it is defined even before the first refresh.
TEST_F(LayoutRefreshTest, StartsEmpty) {
    EXPECT_TRUE(m_cache->virtualDesktop().monitors.empty());
    EXPECT_DOUBLE_EQ(m_cache->virtualDesktop().global_width, 0);
    EXPECT_DOUBLE_EQ(m_cache->mapping().layoutScale, 1);
    EXPECT_FALSE(m_cache->windowSize());
}

TEST_F(LayoutRefreshTest, AsksBothTogetherAndAppliesOnceBothHaveAnswered) {
    startRefresh();
    ASSERT_EQ(m_host.calls.size(), 2u) << "both commands go out before any answer";
    EXPECT_EQ(m_host.calls[0].command, "get_monitor_layout");
    EXPECT_EQ(m_host.calls[1].command, "get_window_logical_size");
    EXPECT_EQ(m_host.calls[0].args, Json::object());
    EXPECT_EQ(m_host.calls[1].args, Json::object());

    // The window size may come first.
    m_host.reply("get_window_logical_size", CommandReply::success(windowSize(2560, 1440)));
    EXPECT_EQ(m_doneCalls, 0);
    EXPECT_TRUE(m_cache->virtualDesktop().monitors.empty())
        << "nothing is applied after one answer";

    m_host.reply("get_monitor_layout", CommandReply::success(monitorList(3840, 1.5)));
    EXPECT_EQ(m_doneCalls, 1);
    EXPECT_DOUBLE_EQ(m_cache->mapping().layoutScale, 1.5);
    ASSERT_EQ(m_cache->virtualDesktop().monitors.size(), 1u);
    // The monitor is 3840 physical pixels wide, and 3840 / 1.5 = 2560.
    EXPECT_DOUBLE_EQ(m_cache->virtualDesktop().monitors[0].width, 2560);
    EXPECT_DOUBLE_EQ(m_cache->virtualDesktop().global_width, 2560);
    ASSERT_TRUE(m_cache->windowSize());
    EXPECT_DOUBLE_EQ(m_cache->windowSize()->width, 2560);
    EXPECT_DOUBLE_EQ(m_cache->windowSize()->height, 1440);
    EXPECT_TRUE(m_host.consoleLines.lines.empty());
}

// The command that succeeds carries 800, not the known 1920, so applying half of a refresh would
// show up in the kept values. The first row guards the window size in this way, the second the
// monitors.
TEST_F(LayoutRefreshTest, AFailedCommandKeepsTheOldLayout) {
    const struct {
        const char* name;
        CommandReply layout;
        CommandReply size;
    } rows[] = {
        {"layout fails", CommandReply::failure("no display"),
         CommandReply::success(windowSize(800, 600))},
        {"window size fails", CommandReply::success(monitorList(800, 1)),
         CommandReply::failure("no display")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        refreshToKnownLayout();
        // The rows share one host, so lines from an earlier row would otherwise spoil the exact
        // comparison below.
        m_host.consoleLines.lines.clear();

        startRefresh();
        m_host.reply("get_monitor_layout", row.layout);
        m_host.reply("get_window_logical_size", row.size);

        EXPECT_EQ(m_doneCalls, 1);
        EXPECT_EQ(m_host.consoleLines.lines,
                  std::vector<std::string>{"error: [monitorLayout] failed: no display"});
        expectKnownLayoutKept();
    }
}

// First means the first to answer, not the first asked: the size command goes out second but fails
// first, so its message is the one written. Completion still waits for the second answer.
TEST_F(LayoutRefreshTest, TwoFailuresWriteTheFirstOnly) {
    startRefresh();
    m_host.reply("get_window_logical_size", CommandReply::failure("size unreadable"));
    m_host.reply("get_monitor_layout", CommandReply::failure("layout unreadable"));
    EXPECT_EQ(m_doneCalls, 1);
    EXPECT_EQ(m_host.consoleLines.lines,
              std::vector<std::string>{"error: [monitorLayout] failed: size unreadable"});
}

// Here both commands succeed, but an empty list or null cannot replace a working layout. The
// outcome is that of a failed command, with its own message.
TEST_F(LayoutRefreshTest, NoMonitorsKeepsTheOldLayout) {
    for (const Json& list : {Json::array(), Json(nullptr)}) {
        SCOPED_TRACE(list.dump());
        refreshToKnownLayout();
        m_host.consoleLines.lines.clear();

        startRefresh();
        m_host.reply("get_monitor_layout", CommandReply::success(list));
        m_host.reply("get_window_logical_size", CommandReply::success(windowSize(1920, 1080)));

        EXPECT_EQ(m_doneCalls, 1);
        EXPECT_EQ(m_host.consoleLines.lines,
                  std::vector<std::string>{"error: [monitorLayout] no monitors returned"});
        expectKnownLayoutKept();
    }
}

// A successful null is a real answer, unlike a failed command: the new 1280 layout is applied and
// the earlier window size of 1920 is cleared, not kept.
TEST_F(LayoutRefreshTest, AWindowSizeTheHostCouldNotReadIsNone) {
    refreshToKnownLayout();
    startRefresh();
    m_host.reply("get_monitor_layout", CommandReply::success(monitorList(1280, 1)));
    m_host.reply("get_window_logical_size", CommandReply::success(nullptr));
    EXPECT_EQ(m_doneCalls, 1);
    EXPECT_FALSE(m_cache->windowSize());
    EXPECT_DOUBLE_EQ(m_cache->virtualDesktop().monitors[0].width, 1280);
}

TEST_F(LayoutRefreshTest, AnswersAfterTheCacheIsGoneAreDropped) {
    startRefresh();
    m_host.reply("get_monitor_layout", CommandReply::success(monitorList(1920, 1)));
    // One answer is already in when the cache goes, so the next would complete the refresh. Its
    // callback must notice that the cache is gone and neither touch it nor report completion.
    m_cache.reset();
    EXPECT_TRUE(
        m_host.reply("get_window_logical_size", CommandReply::success(windowSize(1920, 1080))));
    EXPECT_EQ(m_doneCalls, 0);
    EXPECT_TRUE(m_host.consoleLines.lines.empty());
}

}  // namespace
}  // namespace pomi::engine
