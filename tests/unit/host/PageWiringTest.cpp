/*
 * Checks the pieces that connect a page with its host. WindowPageHost passes commands, events, log
 * lines and cursor reads on under the label of its window; the tests create several pages over one
 * command surface and one event bus to see what each label receives. MonitorChangeWatcher is
 * driven with bursts of change notices and must report once when they have settled. Replies and
 * notices come through the event loop, so the tests pump it before they check a result, and check
 * without pumping where nothing may have happened yet.
 */
#include <gtest/gtest.h>

#include <QThreadPool>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "EventLoop.h"
#include "LogCapture.h"
#include "MonitorChangeWatcher.h"
#include "WindowPageHost.h"
#include "app/cmd/LogRequest.h"
#include "platform/fake/FakeDesktop.h"

namespace pomi::test {
namespace {

using app::Json;

class WindowPageHostTest : public ::testing::Test {
protected:
    WindowPageHostTest() {
        app::registerLogRequest(commands, log.logger);
        // Answers with the label it was called under, which makes visible the identity that the
        // page adds to a call.
        commands.add("echo_caller",
                     app::CommandSpec{{}, app::RunsOn::UiThread, [](const app::CommandCall& call) {
                                          return app::CommandResult(Json(call.callerLabel));
                                      }});
    }

    // The pages made here share the surface, the bus and even the window; they differ in their
    // label alone, so differences in what they hear come from the label.
    std::unique_ptr<app::WindowPageHost> pageOf(const std::string& label) {
        return std::make_unique<app::WindowPageHost>(
            label, commands, events,
            app::WindowPageHost::Direct{window, desktop, desktopEvents, log.logger});
    }

    LogCapture log;
    app::CommandSurface commands{*QThreadPool::globalInstance(), log.logger};
    app::EventBus events;
    platform::FakeDesktop desktop;
    app::DesktopEvents desktopEvents{desktop};
    QWidget window;
};

TEST_F(WindowPageHostTest, CallsAsItsWindowAndDropsRepliesOnceGone) {
    auto page = pageOf("setting");
    std::optional<engine::CommandReply> reply;
    page->invoke("echo_caller", Json::object(), [&](const engine::CommandReply& r) { reply = r; });
    // Holds because the loop has not run since invoke.
    EXPECT_FALSE(reply) << "replies come later, never inside the call";
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->value(), "setting");

    bool lateReply = false;
    page->invoke("echo_caller", Json::object(),
                 [&](const engine::CommandReply&) { lateReply = true; });
    // The page goes while its call is still under way; the pump then gives the late reply its
    // chance to arrive, and it must not reach the callback.
    page.reset();
    pumpPending();
    EXPECT_FALSE(lateReply);
}

TEST_F(WindowPageHostTest, HearsEventsForItsLabelUntilTheSubscriptionEnds) {
    const auto main = pageOf("main");
    const auto setting = pageOf("setting");
    int heard = 0;
    // The subscription has to be kept in a variable: it is what keeps the listener registered, as
    // the reset below shows.
    auto subscription = main->listen("pet-reload", [&](const Json&) { ++heard; });
    setting->emitToAll("pet-reload", Json::object());
    setting->emitTo("setting", "pet-reload", Json::object());
    setting->emitTo("main", "pet-reload", Json::object());
    pumpPending();
    // Two of the three events count: the one sent to all and the one addressed to "main". The one
    // for "setting" carries the same event name but is not delivered here.
    EXPECT_EQ(heard, 2);
    subscription.reset();
    setting->emitToAll("pet-reload", Json::object());
    pumpPending();
    EXPECT_EQ(heard, 2);
}

TEST_F(WindowPageHostTest, HostLogLinesCarryThePageTarget) {
    const auto page = pageOf("main");
    page->hostLog().error("Settings is undefined");
    page->hostLog().info("Pets scene loaded");
    // The lines arrive with a delay, so the test waits for both before it compares their order.
    ASSERT_TRUE(pumpUntil([&] { return log.lines().size() == 2; }));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi::ui::main][ERROR] Settings is undefined",
                                        "[Pomi::ui::main][INFO] Pets scene loaded"}));
}

TEST_F(WindowPageHostTest, ReadsTheCursorAndSwitchesItsWindowWithinTheCall) {
    const auto page = pageOf("main");
    desktop.cursor = platform::Point{-300, 200};
    const std::optional<engine::ScreenPoint> cursor = page->cursorPosition();
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->x, -300);
    EXPECT_EQ(cursor->y, 200);

    // Asking for winId makes Qt create the native window, which the windowHandle call further down
    // depends on.
    const auto id = static_cast<platform::NativeWindow>(window.winId());
    page->setClickThrough(true);
    EXPECT_EQ(desktop.inputPassesThrough(id), true);
    page->setClickThrough(false);
    EXPECT_EQ(desktop.inputPassesThrough(id), false);
    // A switch to the mode the window has asks nothing of the window system.
    page->setClickThrough(false);
    // Three calls but two switches, since the last one asked for the mode already set.
    EXPECT_EQ(desktop.inputPassThroughSwitches().size(), 2U);
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput))
        << "the window's own flags, which window managers watch, are left alone";

    desktop.cursor.reset();
    // The missing position is reported within the call, but the log line follows through the event
    // loop, hence the wait.
    EXPECT_FALSE(page->cursorPosition());
    ASSERT_TRUE(pumpUntil([&] { return !log.lines().empty(); }));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"[Pomi::app::cmd][ERROR] Error getting mouse position"});
}

TEST(MonitorChangeWatcher, EachBurstThatMovedTheMonitorsOrAWorkAreaSettlesOnce) {
    using platform::DisplayMonitor;
    using platform::Rect;
    // The two lists run in parallel: a work area belongs to the monitor at the same index.
    app::MonitorArrangement arrangement{{DisplayMonitor{Rect{0, 0, 1920, 1080}, 1}},
                                        {Rect{0, 0, 1920, 1080}}};
    std::vector<bool> settled;  // whether the monitors changed, each time
    // The first callback hands out a copy of the variable above at the time it is asked, so the
    // test changes the screens by editing that variable. The second records each settled change.
    app::MonitorChangeWatcher watcher(
        [&] { return std::optional(arrangement); },
        [&](bool monitorsChanged) { settled.push_back(monitorsChanged); },
        std::chrono::milliseconds(50));
    const auto burst = [&] {
        for (int i = 0; i < 5; ++i) {
            watcher.arrangementChanged();
        }
    };
    // The condition is never true, so this pumps for the full 200 ms, four times the watcher's 50
    // ms, long enough for a surplus notice to show up.
    const auto quietPeriod = [] {
        pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    };

    // Round 1 adds a monitor at x = 1920 and round 2 one at x = 3840. The second round shows that
    // the watcher compares with the arrangement it settled on last, not with the first one.
    for (std::size_t round = 1; round <= 2; ++round) {
        const auto x = static_cast<std::int32_t>(1920 * round);
        arrangement.monitors.push_back(DisplayMonitor{Rect{x, 0, 1280, 1024}, 1});
        arrangement.workAreas.push_back(Rect{x, 0, 1280, 1024});
        burst();
        // The burst did not return to the event loop, so the five notices alone must not have
        // caused a report.
        EXPECT_EQ(settled.size(), round - 1) << "settled while the changes were still coming";
        ASSERT_TRUE(pumpUntil([&] { return settled.size() == round; }, std::chrono::seconds(10)));
        quietPeriod();
        // After the quiet period there is still one entry for each round: five notices were merged
        // into one.
        EXPECT_EQ(settled, std::vector<bool>(round, true));
    }

    // A window manager or compositor restarting, a window shown: the same arrangement.
    burst();
    quietPeriod();
    quietPeriod();
    EXPECT_EQ(settled.size(), 2u) << "the same arrangement is no change";

    // A panel that came later takes 40 px off the first monitor's work area.
    arrangement.workAreas.front() = Rect{0, 0, 1920, 1040};
    burst();
    ASSERT_TRUE(pumpUntil([&] { return settled.size() == 3; }, std::chrono::seconds(10)));
    // The flag separates the two kinds of change: the work area alone still causes a report, but
    // with false.
    EXPECT_FALSE(settled.back()) << "only a work area changed";
}

// The work area read for each monitor, at its middle.
TEST(MonitorChangeWatcher, TheArrangementHoldsEachMonitorsWorkArea) {
    using platform::Rect;
    platform::FakeDesktop desktop;
    // The second screen has no known work area. Its place is kept by an empty entry, so the
    // indexes of both lists still match.
    desktop.screens = {{{Rect{0, 0, 1920, 1080}, 1}, Rect{0, 0, 1920, 1040}},
                       {{Rect{1920, 0, 1280, 1024}, 1}, std::nullopt}};
    const std::optional<app::MonitorArrangement> arrangement = app::readMonitorArrangement(desktop);
    ASSERT_TRUE(arrangement.has_value());
    EXPECT_EQ(arrangement->monitors,
              (std::vector<platform::DisplayMonitor>{{Rect{0, 0, 1920, 1080}, 1},
                                                     {Rect{1920, 0, 1280, 1024}, 1}}));
    EXPECT_EQ(arrangement->workAreas,
              (std::vector<std::optional<Rect>>{Rect{0, 0, 1920, 1040}, std::nullopt}));
    // If the monitors can't be read, the result is empty as a whole, which differs from an
    // arrangement without monitors.
    desktop.monitorsFail = true;
    EXPECT_FALSE(app::readMonitorArrangement(desktop).has_value());
}

}  // namespace
}  // namespace pomi::test
