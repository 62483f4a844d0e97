/*
 * Checks how the polling input manager decides between taking input and letting it through to what
 * lies below. A poll reads the cursor from the host, compares it with the pet's drawn rectangle
 * and switches click-through: false over the pet, true elsewhere. Polls are limited by the wall
 * clock, which the tests move by hand, so a test wanting a second read must advance it by 50 ms
 * first. An open menu overrides both the limit and the hit test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakePageHost.h"
#include "engine/input/PollingInputManager.h"
#include "scene/SceneRig.h"

namespace pomi::engine {
namespace {

using testing::FakePageHost;
using testing::ManualClock;

// A size without pixels is enough, because the hit test goes by the drawn rectangle and not by
// opacity.
engine2d::Frame frameOf(int width, int height) {
    engine2d::Frame frame;
    frame.width = width;
    frame.height = height;
    return frame;
}

// One pet whose picture is 100 x 80 canvas units, anchored at (500, 400): its drawn
// rectangle runs from (450, 320) to (550, 400).
class PollingFixture : public ::testing::Test {
protected:
    PollingFixture()
        : texture("pet",
                  std::make_shared<const engine2d::FrameSet>(engine2d::FrameSet{frameOf(100, 80)})),
          sprite({500, 400}, texture, 0),
          pet(sprite) {
        cursorAt(0, 0);
        make(LayoutMapping{});
    }

    // Replaces the manager, so the pet has to be handed over again; without monitors the desktop's
    // list stays empty.
    void make(LayoutMapping mapping, bool withMonitors = true) {
        VirtualDesktop desktop;
        if (withMonitors)
            desktop.monitors.push_back(testing::monitor("main", 0, 0, 1920, 1080));
        manager = std::make_unique<PollingInputManager>(host, clock, mapping, desktop);
        manager->setPets({&pet});
    }
    void cursorAt(double x, double y) { host.cursor = ScreenPoint{x, y}; }
    const std::vector<bool>& switches() const { return host.clickThroughSwitches; }

    // The order of these members matters: the sprite is built from the texture and the pet from
    // the sprite, and the manager, declared last, is destroyed before the objects it was given.
    FakePageHost host;
    ManualClock clock;
    engine2d::Texture texture;
    engine2d::Sprite sprite;
    Pet pet;
    std::unique_ptr<PollingInputManager> manager;
};

TEST_F(PollingFixture, AsksForTheCursorAtMostEvery50MsOfWallClock) {
    struct Tick {
        double atMs;
        bool asks;
    };
    // The interval runs from the last read, not from the last attempt: the refused ticks at
    // 1'000'060 and 1'000'099.99 do not delay the one at 1'000'100, which is 50 ms after the read
    // at 1'000'050. Exactly 50 ms is enough, 49.9 is not.
    const Tick ticks[] = {{1'000'000, true},  {1'000'049.9, false},  {1'000'050, true},
                          {1'000'060, false}, {1'000'099.99, false}, {1'000'100, true}};
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.atMs);
        const int before = host.cursorReads;
        clock.now = tick.atMs;
        manager->checkIsMouseInOnPet();
        EXPECT_EQ(host.cursorReads - before, tick.asks ? 1 : 0);
    }
}

TEST_F(PollingFixture, EachPollSwitchesClickThroughAtOnceEvenWhenTheModeIsAlreadySet) {
    cursorAt(500, 350);
    manager->checkIsMouseInOnPet();
    EXPECT_EQ(switches(), std::vector<bool>{false}) << "switched within the poll, not later";
    // Makes the next poll due; the cursor has not moved, yet the same mode must be sent again.
    clock.now += 50;
    manager->checkIsMouseInOnPet();
    cursorAt(10, 10);
    clock.now += 50;
    manager->checkIsMouseInOnPet();
    EXPECT_EQ(switches(), (std::vector<bool>{false, false, true}));
    EXPECT_TRUE(host.calls.empty()) << "the poll sends no command";
}

TEST_F(PollingFixture, ACursorTheHostCouldNotReadCountsAsNotOverThePet) {
    // An empty cursor is a failed read. It must end in click-through, or an unreadable cursor
    // could leave the overlay taking input.
    host.cursor.reset();
    manager->checkIsMouseInOnPet();
    EXPECT_EQ(switches(), std::vector<bool>{true});

    cursorAt(500, 350);
    clock.now += 50;
    manager->checkIsMouseInOnPet();
    EXPECT_EQ(switches(), (std::vector<bool>{true, false})) << "the next poll reads it again";
}

TEST_F(PollingFixture, WhileTheMenuIsOpenEveryTickTakesInputWithoutAskingAndNothingLetsItGo) {
    manager->setContextMenuOpen(true);
    for (int tick = 0; tick < 3; ++tick) {
        manager->checkIsMouseInOnPet();
        // Far below the 50 ms limit, so three switches in three ticks show that the limit does not
        // hold while the menu is open.
        clock.now += 10;
    }
    // Must add no fourth entry to the switches.
    manager->turnOnIgnoreCursorEvents();
    EXPECT_EQ(host.cursorReads, 0);
    EXPECT_EQ(switches(), (std::vector<bool>{false, false, false}));
}

struct HitCase {
    const char* name;
    LayoutMapping mapping;
    double screenX;
    double screenY;
    bool over;
};

class HitTest : public PollingFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTest, TheDrawnRectangleCountsWithItsEdges) {
    make(GetParam().mapping);
    // Asked directly, without a poll, so neither clock nor host cursor plays a part. For the
    // mapped cases the right edge is 550 * 1.5 - 1280 = -455, still a hit; -454 maps back to about
    // 550.7 and misses.
    EXPECT_EQ(manager->detectMouseOverPet(GetParam().screenX, GetParam().screenY), GetParam().over);
}

// Origin (-1280, -100) and layout scale 1.5: canvas (450, 320) is screen (-605, 380).
INSTANTIATE_TEST_SUITE_P(
    Rectangle, HitTest,
    ::testing::Values(
        HitCase{"Middle", {}, 500, 360, true}, HitCase{"TopLeftCorner", {}, 450, 320, true},
        HitCase{"BottomRightCorner", {}, 550, 400, true},
        HitCase{"JustLeft", {}, 449.9, 360, false}, HitCase{"JustBelow", {}, 500, 400.1, false},
        HitCase{"JustRight", {}, 550.1, 360, false}, HitCase{"JustAbove", {}, 500, 319.9, false},
        HitCase{"FarAway", {}, 1500, 900, false},
        HitCase{"ShiftedScaledTopLeft", {-1280, -100, 1.5}, -605, 380, true},
        HitCase{"ShiftedScaledBottomRight", {-1280, -100, 1.5}, -455, 500, true},
        HitCase{"ShiftedScaledOneBeyond", {-1280, -100, 1.5}, -454, 500, false},
        HitCase{"UnshiftedCoordinatesMiss", {-1280, -100, 1.5}, 500, 360, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

TEST_F(PollingFixture, WithoutMonitorsOrPetsTheCursorIsNeverOverAPet) {
    make(LayoutMapping{}, false);
    EXPECT_FALSE(manager->detectMouseOverPet(500, 360));
    // Nor is the host asked for it (where it cannot tell, it would log each poll).
    clock.now = 1'000'000;
    manager->checkIsMouseInOnPet();
    EXPECT_EQ(host.cursorReads, 0);
    EXPECT_EQ(switches(), std::vector<bool>{true});
    // With the monitors back, the next miss can come from the empty pet list alone.
    make(LayoutMapping{});
    manager->setPets({});
    EXPECT_FALSE(manager->detectMouseOverPet(500, 360));
}

}  // namespace
}  // namespace pomi::engine
