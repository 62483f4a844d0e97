#include <gtest/gtest.h>

#include <QThreadPool>
#include <optional>

#include "EventLoop.h"
#include "LogCapture.h"
#include "MonitorChangeWatcher.h"
#include "WindowPageHost.h"
#include "app/cmd/LogRequest.h"

namespace pomi::test {
namespace {

using app::Json;

class WindowPageHostTest : public ::testing::Test {
protected:
    WindowPageHostTest() {
        app::registerLogRequest(commands, log.logger);
        commands.add("echo_caller",
                     app::CommandSpec{{}, app::RunsOn::UiThread, [](const app::CommandCall& call) {
                                          return app::CommandResult(Json(call.callerLabel));
                                      }});
    }

    LogCapture log;
    app::CommandSurface commands{*QThreadPool::globalInstance(), log.logger};
    app::EventBus events;
};

TEST_F(WindowPageHostTest, CallsAsItsWindowAndDropsRepliesOnceGone) {
    auto page = std::make_unique<app::WindowPageHost>("setting", commands, events);
    std::optional<engine::CommandReply> reply;
    page->invoke("echo_caller", Json::object(), [&](const engine::CommandReply& r) { reply = r; });
    EXPECT_FALSE(reply) << "replies come later, never inside the call";
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(reply->value(), "setting");

    bool lateReply = false;
    page->invoke("echo_caller", Json::object(),
                 [&](const engine::CommandReply&) { lateReply = true; });
    page.reset();
    pumpPending();
    EXPECT_FALSE(lateReply);
}

TEST_F(WindowPageHostTest, HearsEventsForItsLabelUntilTheSubscriptionEnds) {
    app::WindowPageHost main("main", commands, events);
    app::WindowPageHost setting("setting", commands, events);
    int heard = 0;
    auto subscription = main.listen("pet-reload", [&](const Json&) { ++heard; });
    setting.emitToAll("pet-reload", Json::object());
    setting.emitTo("setting", "pet-reload", Json::object());
    setting.emitTo("main", "pet-reload", Json::object());
    pumpPending();
    EXPECT_EQ(heard, 2);
    subscription.reset();
    setting.emitToAll("pet-reload", Json::object());
    pumpPending();
    EXPECT_EQ(heard, 2);
}

TEST_F(WindowPageHostTest, HostLogLinesCarryThePageTarget) {
    app::WindowPageHost page("main", commands, events);
    page.hostLog().error("Settings is undefined");
    page.hostLog().info("Pets scene loaded");
    ASSERT_TRUE(pumpUntil([&] { return log.lines().size() == 2; }));
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi::ui::main][ERROR] Settings is undefined",
                                        "[Pomi::ui::main][INFO] Pets scene loaded"}));
}

TEST(MonitorChangeWatcher, EachBurstThatMovedTheMonitorsSettlesOnce) {
    using platform::DisplayMonitor;
    using platform::Rect;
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
        pumpUntil([] { return false; }, std::chrono::milliseconds(200));
    };

    for (int round = 1; round <= 2; ++round) {
        monitors.push_back(DisplayMonitor{Rect{1920 * round, 0, 1280, 1024}, 1});
        burst();
        EXPECT_EQ(settled, round - 1) << "settled while the changes were still coming";
        ASSERT_TRUE(pumpUntil([&] { return settled == round; }, std::chrono::seconds(10)));
        quietPeriod();
        EXPECT_EQ(settled, round);
    }

    // A window manager or compositor restarting changes work areas, not monitors.
    burst();
    quietPeriod();
    quietPeriod();
    EXPECT_EQ(settled, 2) << "the same monitors are no change";
}

}  // namespace
}  // namespace pomi::test
