#include <gtest/gtest.h>

#include "HostFixture.h"

namespace pomi::test {
namespace {

using app::Json;
using namespace std::chrono_literals;

TEST_F(HostFixture, MousePositionIsInPhysicalPixelsAndMayBeNegative) {
    desktop.cursor = platform::Point{-300, 200};
    EXPECT_EQ(call("get_mouse_position").value(), Json::parse(R"({"clientX":-300,"clientY":200})"));
}

TEST_F(HostFixture, UnreadableCursor) {
    desktop.cursor.reset();
    EXPECT_TRUE(call("get_mouse_position").value().is_null());
    EXPECT_EQ(log.lines(),
              (std::vector<std::string>{"[Pomi::app::cmd][ERROR] Error getting mouse position"}));
    EXPECT_EQ(call("get_user_idle_ms").value(), 0);
}

// One call after another, with the clock and the cursor moved in between.
struct IdleStep {
    std::chrono::milliseconds clock;
    std::optional<platform::Point> cursor;
    std::uint64_t idle;
};

TEST_F(HostFixture, IdleTimeIsMeasuredBetweenCalls) {
    const auto start = std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50);
    const std::vector<IdleStep> steps{
        {0ms, platform::Point{10, 10}, 0},        // the first call of a run
        {5000ms, platform::Point{10, 10}, 5000},  // still
        {6000ms, platform::Point{11, 10}, 0},     // moved
        {6500ms, platform::Point{11, 10}, 500},   // measured from the third call
        {7000ms, std::nullopt, 0},                // unreadable: the record is kept
        {8000ms, platform::Point{11, 10}, 2000},
        {1000ms, platform::Point{11, 10}, 0},  // clock set back
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("call " + std::to_string(i + 1));
        desktop.now = start + steps[i].clock;
        desktop.cursor = steps[i].cursor;
        EXPECT_EQ(call("get_user_idle_ms").value(), steps[i].idle);
    }
}

// Where the system tells the idle time (a Wayland compositor), the cursor's position,
// known only over the pet there, is not watched.
TEST_F(HostFixture, IdleTimeIsTheSystemsWhereItTellsIt) {
    desktop.inputIdle = 4200ms;
    desktop.cursor = platform::Point{10, 10};
    EXPECT_EQ(call("get_user_idle_ms").value(), 4200);
    desktop.inputIdle = 0ms;
    EXPECT_EQ(call("get_user_idle_ms").value(), 0);
}

TEST_F(HostFixture, ClockBeforeTheEpochCountsAsZero) {
    desktop.now = std::chrono::system_clock::time_point{} - std::chrono::hours(1);
    EXPECT_EQ(call("get_user_idle_ms").value(), 0);
    EXPECT_EQ(call("get_user_idle_ms").value(), 0);
}

}  // namespace
}  // namespace pomi::test
