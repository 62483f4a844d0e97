/*
 * Checks the wiring between a page and its host. WindowPageHost passes a page's commands, events,
 * log lines and cursor or click-through requests on under the label of its window, and
 * MonitorChangeWatcher turns bursts of change notices into single calls. Command replies and
 * events arrive through the event loop, so tests pump before they look, while cursor reads and
 * click-through switches take effect within the call. A page that is gone must not be called back,
 * nor a subscription that was reset.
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
        // Replies with the label the call came in under, which lets a test see whom a page calls
        // as.
        commands.add("echo_caller",
                     app::CommandSpec{{}, app::RunsOn::UiThread, [](const app::CommandCall& call) {
                                          return app::CommandResult(Json(call.callerLabel));
                                      }});
    }

    std::unique_ptr<app::WindowPageHost> pageOf(const std::string& label) {
        return std::make_unique<app::WindowPageHost>(
            label, commands, events,
            app::WindowPageHost::Direct{window, desktop, desktopEvents, log.logger});
    }

    // Order matters here: the command surface takes the logger and the desktop events take the
    // desktop, so each has to be declared after what it uses. Members are destroyed in reverse.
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
    EXPECT_FALSE(reply) << "replies come later, never inside the call";
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->value(), "setting");

    bool lateReply = false;
    page->invoke("echo_caller", Json::object(),
                 [&](const engine::CommandReply&) { lateReply = true; });
    // The page goes while its second call is still unanswered. Pumping afterwards gives a late
    // reply the chance to arrive, and it must be dropped.
    page.reset();
    pumpPending();
    EXPECT_FALSE(lateReply);
}

TEST_F(WindowPageHostTest, HearsEventsForItsLabelUntilTheSubscriptionEnds) {
    const auto main = pageOf("main");
    const auto setting = pageOf("setting");
    int heard = 0;
    auto subscription = main->listen("pet-reload", [&](const Json&) { ++heard; });
    // Of the three events, main hears the one to all and the one addressed to main, but not the
    // one addressed to setting, which makes 2.
    setting->emitToAll("pet-reload", Json::object());
    setting->emitTo("setting", "pet-reload", Json::object());
    setting->emitTo("main", "pet-reload", Json::object());
    pumpPending();
    EXPECT_EQ(heard, 2);
    // Resetting the handle ends the subscription although the page lives on, so the next event to
    // all leaves the count at 2.
    subscription.reset();
    setting->emitToAll("pet-reload", Json::object());
    pumpPending();
    EXPECT_EQ(heard, 2);
}

TEST_F(WindowPageHostTest, HostLogLinesCarryThePageTarget) {
    const auto page = pageOf("main");
    page->hostLog().error("Settings is undefined");
    page->hostLog().info("Pets scene loaded");
    // Log lines do not have to be there when the call returns, so the test waits until both have
    // arrived.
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

    // Asking for winId() makes Qt create the native window, without which windowHandle() further
    // down would be null.
    const auto id = static_cast<platform::NativeWindow>(window.winId());
    page->setClickThrough(true);
    EXPECT_EQ(desktop.inputPassesThrough(id), true);
    page->setClickThrough(false);
    EXPECT_EQ(desktop.inputPassesThrough(id), false);
    // A switch to the mode the window has asks nothing of the window system.
    page->setClickThrough(false);
    // Two switches, on and then off. The third call asked for the mode already set and is not
    // counted.
    EXPECT_EQ(desktop.inputPassThroughSwitches().size(), 2U);
    EXPECT_FALSE(window.windowHandle()->flags().testFlag(Qt::WindowTransparentForInput))
        << "the window's own flags, which window managers watch, are left alone";

    desktop.cursor.reset();
    // A cursor that cannot be read gives an empty result, and the error line follows in the log
    // some time later.
    EXPECT_FALSE(page->cursorPosition());
    ASSERT_TRUE(pumpUntil([&] { return !log.lines().empty(); }));
    EXPECT_EQ(log.lines(),
              std::vector<std::string>{"[Pomi::app::cmd][ERROR] Error getting mouse position"});
}

TEST(MonitorChangeWatcher, EachBurstThatMovedTheMonitorsSettlesOnce) {
    using platform::DisplayMonitor;
    using platform::Rect;
    // The watcher's reader captures this list by reference, so a later push_back is what it sees
    // at its next reading.
    std::vector<DisplayMonitor> monitors{DisplayMonitor{Rect{0, 0, 1920, 1080}, 1}};
    int settled = 0;
    app::MonitorChangeWatcher watcher([&] { return std::optional(monitors); }, [&] { ++settled; },
                                      std::chrono::milliseconds(50));
    const auto burst = [&] {
        for (int i = 0; i < 5; ++i) {
            watcher.arrangementChanged();
        }
    };
    const auto quietPeriod = [] {
        // The condition is never true, so this runs the event loop for the full 200 ms, four times
        // the watcher's delay of 50 ms. A second settling would have time to show.
        pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    };

    for (int round = 1; round <= 2; ++round) {
        // The added monitor stands at x = 1920 in the first round and at 3840 in the second, so
        // each round really changes the list.
        monitors.push_back(DisplayMonitor{Rect{1920 * round, 0, 1280, 1024}, 1});
        burst();
        // The event loop has not run since the burst, and nothing may be reported from inside
        // arrangementChanged().
        EXPECT_EQ(settled, round - 1) << "settled while the changes were still coming";
        ASSERT_TRUE(pumpUntil([&] { return settled == round; }, std::chrono::seconds(10)));
        quietPeriod();
        EXPECT_EQ(settled, round);
    }

    // A window manager or compositor restarting changes work areas, not monitors.
    burst();
    quietPeriod();
    quietPeriod();
    // Notices alone are not enough: the list read after the burst equals the last one, so the
    // count stays at 2.
    EXPECT_EQ(settled, 2) << "the same monitors are no change";
}

}  // namespace
}  // namespace pomi::test
