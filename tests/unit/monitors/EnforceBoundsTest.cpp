/*
 * Checks the rule that keeps a pet inside the monitors after it has moved. Each table row
 * describes a pet before one call of enforceBounds and its position, speed, monitor label,
 * behaviour calls and gravity after it. The rule first finds the monitor the pet is over, or
 * brings a strayed pet back to one, and then applies floor, top edge and outer walls. What happens
 * depends on the pet's state: airborne pets land, walking and climbing pets hear about walls, and
 * a pet without a state machine is just moved. FloorModel supplies the floors and PetBounds
 * applies them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TestPet.h"
#include "engine/monitors/FloorModel.h"
#include "engine/monitors/PetBounds.h"

namespace pomi::engine {
namespace {

using engine2d::Vec2;
using testing::monitorAt;
using testing::TestPet;
using Calls = std::vector<std::string>;

// One frame of the bounds rule for a pet (half width 50, drawn height 80).
struct Frame {
    // Shown by SCOPED_TRACE when a row fails, since the rows of a table share one test.
    const char* name;
    // The bottom centre of the picture: with these sizes the pet covers x - 50 to x + 50 and y -
    // 80 to y. Larger y is further down.
    Vec2 anchor;
    Vec2 velocity;
    std::optional<std::string> state;  // none: no state machine
    // The monitor the pet belonged to before the frame. It decides where a pet that is over no
    // monitor is brought back, and a difference from the monitor found now marks a passage.
    std::optional<std::string> label;
    // After the frame:
    Vec2 expectedAnchor;
    Vec2 expectedVelocity;
    // Empty only for a pet that had no label and is over no monitor.
    std::optional<std::string> expectedLabel;
    // What the behaviour was told, in order, such as "onLanded" or "onHitWall left". An empty list
    // demands that nothing was called.
    Calls expectedCalls;
    // False therefore means that the rule put the pet on a floor during this frame.
    bool expectedGravity;  // the body starts with gravity on
};

// The primary monitor with a 40-unit taskbar (floor 760) and a shorter one on its right
// (floor 600), meeting at x = 1000.
class EnforceBoundsTest : public ::testing::Test {
protected:
    // Main covers x 0 to 1000 and y 0 to 800, overlay_0 x 1000 to 1800 and y 0 to 600. A point
    // such as (1500, 700) is thus over neither of them, although it lies below overlay_0.
    EnforceBoundsTest() {
        m_desktop.monitors = {monitorAt("main", 0, 0, 1000, 800, 40, true),
                              monitorAt("overlay_0", 1000, 0, 800, 600)};
    }

    void runFrames(std::initializer_list<Frame> frames) {
        for (const Frame& frame : frames) {
            SCOPED_TRACE(frame.name);
            // A new pet for each row, so no speed, label or call carries over from the row before.
            // No physics step runs either: the expected values come from the rule alone.
            TestPet pet(frame.anchor, frame.state);
            pet.body().setVelocity(frame.velocity);
            pet.pet.currentMonitorLabel = frame.label;

            m_bounds.enforceBounds(pet.pet);

            EXPECT_EQ(pet.position(), frame.expectedAnchor);
            EXPECT_EQ(pet.body().velocity(), frame.expectedVelocity);
            EXPECT_EQ(pet.pet.currentMonitorLabel, frame.expectedLabel);
            EXPECT_EQ(pet.behaviour.calls, frame.expectedCalls);
            EXPECT_EQ(pet.body().allowGravity(), frame.expectedGravity);
        }
    }

    // Declared before the floor model, which is built from it. Tests change the monitors after
    // that and the rules follow, so the model must keep seeing this object rather than a copy.
    VirtualDesktop m_desktop;
    // With false the floor lies at the taskbar's upper edge, 800 - 40 = 760 on main.
    FloorModel m_floors{m_desktop, false};
    PetBounds m_bounds{m_floors};
};

// Without a label, or with one whose monitor is gone, the pet is left to itself. Otherwise it is
// brought back: past an outer edge it is set half its width inside, so x = -30 becomes 0 + 50 = 50
// and x = 1830 becomes 1800 - 50 = 1750. If it is also below the floor there, it is put on it, as
// from y = 650 to 600. Only an airborne pet gets onLanded, and a walking one keeps its sideways
// speed.
TEST_F(EnforceBoundsTest, OverNoMonitor) {
    runFrames({
        {"never labelled: falls freely",
         {1500, 700},
         {0, 300},
         "fall",
         std::nullopt,
         {1500, 700},
         {0, 300},
         std::nullopt,
         {},
         true},
        {"labelled with a monitor that is gone",
         {1500, 700},
         {0, 300},
         "fall",
         "overlay_5",
         {1500, 700},
         {0, 300},
         "overlay_5",
         {},
         true},
        {"let go under the shorter monitor: lands on its floor",
         {1500, 700},
         {0, 300},
         "fall",
         "main",
         {1500, 600},
         {0, 0},
         "overlay_0",
         {"onLanded"},
         false},
        {"walking in from main below the shorter floor: steps up and walks on",
         {1010, 760},
         {57, 0},
         "walk",
         "main",
         {1010, 600},
         {57, 0},
         "overlay_0",
         {},
         false},
        {"above the nearest floor: keeps falling",
         {1500, -50},
         {0, 300},
         "fall",
         "overlay_0",
         {1500, -50},
         {0, 300},
         "overlay_0",
         {},
         true},
        {"past main's outer left edge, moving left: back at the wall",
         {-30, 500},
         {-40, 300},
         "fall",
         "main",
         {50, 500},
         {0, 300},
         "main",
         {},
         true},
        {"past main's outer left edge, not moving: back at the wall",
         {-30, 500},
         {0, 300},
         "fall",
         "main",
         {50, 500},
         {0, 300},
         "main",
         {},
         true},
        {"past the right monitor's outer edge, below its floor: back and landed",
         {1830, 650},
         {40, 100},
         "jump",
         "overlay_0",
         {1750, 600},
         {0, 0},
         "overlay_0",
         {"onLanded"},
         false},
        {"not airborne: put on the floor without a landing call",
         {1830, 650},
         {40, 100},
         "petting",
         "overlay_0",
         {1750, 600},
         {0, 0},
         "overlay_0",
         {},
         false},
        {"no state machine",
         {1830, 650},
         {40, 100},
         std::nullopt,
         "overlay_0",
         {1750, 600},
         {0, 0},
         "overlay_0",
         {},
         false},
    });
}

// The gap runs from x = 1000 to 1200, and the label decides which side takes the pet back at x =
// 1100: "left" gives 1000 - 50 = 950, "right" gives 1200 + 50 = 1250. Above the floor only the
// sideways speed is lost; at y = 790 the pet also lands on 760.
TEST_F(EnforceBoundsTest, FlyingIntoAGapStopsAtTheOuterEdge) {
    m_desktop.monitors = {monitorAt("left", 0, 0, 1000, 800, 40),
                          monitorAt("right", 1200, 0, 1000, 800, 40)};
    runFrames({
        {"moving right past the left monitor",
         {1100, 700},
         {300, -100},
         "jump",
         "left",
         {950, 700},
         {0, -100},
         "left",
         {},
         true},
        {"moving left past the right monitor, below the floor",
         {1100, 790},
         {-300, 100},
         "jump",
         "right",
         {1250, 760},
         {0, 0},
         "right",
         {"onLanded"},
         false},
    });
}

// Taking on a first label is not a passage between monitors: there is no call, no move, and
// gravity stays on.
TEST_F(EnforceBoundsTest, TheFirstMonitorUnderAnUnlabelledPetBecomesItsMonitor) {
    runFrames({
        {"standing on main",
         {500, 760},
         {0, 0},
         "stand",
         std::nullopt,
         {500, 760},
         {0, 0},
         "main",
         {},
         true},
    });
}

// At x = 1010 the anchor is over overlay_0 while the label still says main. A pet that is not
// airborne is set on the new floor at once, from 590 to 600; if it was neither walking nor without
// a state machine it also goes to idle. An airborne pet only changes its label and keeps flying.
// The frame ends with the passage: the jumping pet at y = 50 would otherwise be held at 80 by the
// top edge.
TEST_F(EnforceBoundsTest, PassingOntoAnotherMonitor) {
    runFrames({
        {"walking: onto its floor, walks on",
         {1010, 590},
         {57, 0},
         "walk",
         "main",
         {1010, 600},
         {57, 0},
         "overlay_0",
         {},
         false},
        {"sitting: onto its floor, idle",
         {1010, 590},
         {0, 0},
         "sit",
         "main",
         {1010, 600},
         {0, 0},
         "overlay_0",
         {"transition idle"},
         false},
        {"no state machine: onto its floor",
         {1010, 590},
         {0, 20},
         std::nullopt,
         "main",
         {1010, 600},
         {0, 0},
         "overlay_0",
         {},
         false},
        {"falling: only the label changes",
         {1010, 590},
         {20, 300},
         "fall",
         "main",
         {1010, 590},
         {20, 300},
         "overlay_0",
         {},
         true},
        {"the frame ends there: no top edge yet",
         {1010, 50},
         {20, -300},
         "jump",
         "main",
         {1010, 50},
         {20, -300},
         "overlay_0",
         {},
         true},
    });
}

// A falling pet lands at 763 but not yet at 762, so a depth of 2 units under the floor at 760 is
// tolerated. Landing clears the whole speed and turns gravity off. A walking pet found below the
// floor is lifted with its sideways speed kept, since it never left the ground.
TEST_F(EnforceBoundsTest, Floor) {
    runFrames({
        {"falling, 3 units below: landed",
         {500, 763},
         {0, 200},
         "fall",
         "main",
         {500, 760},
         {0, 0},
         "main",
         {"onLanded"},
         false},
        {"falling, 2 units below: not yet",
         {500, 762},
         {0, 200},
         "fall",
         "main",
         {500, 762},
         {0, 200},
         "main",
         {},
         true},
        {"walking below the floor: lifted without a landing call",
         {500, 790},
         {57, 0},
         "walk",
         "main",
         {500, 760},
         {57, 0},
         "main",
         {},
         false},
    });
}

TEST_F(EnforceBoundsTest, AboveTheTaskbarTheFloorIsTheMonitorsBottom) {
    // Moves main's floor from 760 to 800. A pet at 790, which would have landed before, now goes
    // on falling, and at 803 it is again 3 units too deep.
    m_floors.setAllowPetAboveTaskbar(true);
    runFrames({
        {"falling over the taskbar",
         {500, 790},
         {0, 200},
         "fall",
         "main",
         {500, 790},
         {0, 200},
         "main",
         {},
         true},
        {"below the bottom",
         {500, 803},
         {0, 200},
         "fall",
         "main",
         {500, 800},
         {0, 0},
         "main",
         {"onLanded"},
         false},
    });
}

// The picture's top is the anchor minus 80, so the anchor is held at y = 80 or lower on the
// screen. Reaching exactly 80 counts as a hit, 81 does not. Climbing and crawling pets are told
// with onHitWall; a jumping one just loses its upward speed and keeps the 30 sideways.
TEST_F(EnforceBoundsTest, TopEdge) {
    runFrames({
        {"climbing into the top edge",
         {500, 70},
         {0, -56},
         "climb",
         "main",
         {500, 80},
         {0, 0},
         "main",
         {"onHitWall top"},
         true},
        {"touching the top edge counts",
         {500, 80},
         {0, -56},
         "crawl",
         "main",
         {500, 80},
         {0, 0},
         "main",
         {"onHitWall top"},
         true},
        {"one unit below it",
         {500, 81},
         {0, -56},
         "climb",
         "main",
         {500, 81},
         {0, -56},
         "main",
         {},
         true},
        {"jumping into it: stopped without a call",
         {500, 70},
         {30, -400},
         "jump",
         "main",
         {500, 80},
         {30, 0},
         "main",
         {},
         true},
    });
}

TEST_F(EnforceBoundsTest, AMonitorAboveHasNoTopEdgeAndTakesTheClimbingPet) {
    // The new monitor spans y -600 to 0 and ends exactly where main begins, so main's top edge is
    // no longer an outer one. With its taskbar of 40 its floor is at -40. At y = 70 the pet climbs
    // on unhindered; at y = -1 its anchor has crossed over, and as it is not airborne it is set
    // down there and goes idle.
    m_desktop.monitors.push_back(monitorAt("overlay_1", 0, -600, 1000, 600, 40));
    runFrames({
        {"climbing past main's top",
         {50, 70},
         {0, -56},
         "climb",
         "main",
         {50, 70},
         {0, -56},
         "main",
         {},
         true},
        {"in the monitor above: onto its floor, idle",
         {50, -1},
         {0, -56},
         "climb",
         "main",
         {50, -40},
         {0, 0},
         "overlay_1",
         {"transition idle"},
         false},
    });
}

// The pet is held half its width inside an outer wall: at 50 on the left and at 1800 - 50 = 1750
// on the right. The sideways speed is cleared only when it points at the wall, so a pet walking
// away is not stopped. Walking pets are told of the hit, falling ones are not. The seam at x =
// 1000 is no wall, although the picture at 990 already reaches 1040.
TEST_F(EnforceBoundsTest, OuterWalls) {
    runFrames({
        {"walking into the left wall",
         {40, 760},
         {-57, 0},
         "walk",
         "main",
         {50, 760},
         {0, 0},
         "main",
         {"onHitWall left"},
         true},
        {"touching the left wall counts",
         {50, 760},
         {-57, 0},
         "walk",
         "main",
         {50, 760},
         {0, 0},
         "main",
         {"onHitWall left"},
         true},
        {"at the left wall moving away: held, keeps going",
         {40, 760},
         {57, 0},
         "walk",
         "main",
         {50, 760},
         {57, 0},
         "main",
         {},
         true},
        {"falling against the left wall: stopped without a call",
         {40, 700},
         {-57, 100},
         "fall",
         "main",
         {50, 700},
         {0, 100},
         "main",
         {},
         true},
        {"no state machine",
         {40, 760},
         {-57, 0},
         std::nullopt,
         "main",
         {50, 760},
         {0, 0},
         "main",
         {},
         true},
        {"walking into the right monitor's right wall",
         {1760, 600},
         {57, 0},
         "walk",
         "overlay_0",
         {1750, 600},
         {0, 0},
         "overlay_0",
         {"onHitWall right"},
         true},
        {"at the seam: walks on",
         {990, 760},
         {57, 0},
         "walk",
         "main",
         {990, 760},
         {57, 0},
         "main",
         {},
         true},
        {"at the seam from the other side",
         {1010, 600},
         {-57, 0},
         "walk",
         "overlay_0",
         {1010, 600},
         {-57, 0},
         "overlay_0",
         {},
         true},
    });
}

// In the corner both hits are reported, the top before the left wall, and each clears its own part
// of the speed. In the second row the landing comes first and clears the speed of -80; the wall
// then only moves x from 40 to 50 and reports nothing.
TEST_F(EnforceBoundsTest, RulesApplyInOrderWithinOneFrame) {
    runFrames({
        {"climbing into the top-left corner: top, then left",
         {30, 60},
         {-10, -56},
         "climb",
         "main",
         {50, 80},
         {0, 0},
         "main",
         {"onHitWall top", "onHitWall left"},
         true},
        {"falling below the floor at the left wall: landed, then held",
         {40, 780},
         {-80, 300},
         "fall",
         "main",
         {50, 760},
         {0, 0},
         "main",
         {"onLanded"},
         false},
    });
}

// Three pets the rule must not touch: one without a body, one whose body is switched off, as while
// it is dragged, and one on a desktop with no monitors.
TEST_F(EnforceBoundsTest, PetsWithoutAnEnabledBodyAndEmptyDesktopsAreLeftAlone) {
    TestPet noBody({40, 900}, "walk", false);
    m_bounds.enforceBounds(noBody.pet);
    EXPECT_EQ(noBody.position(), (Vec2{40, 900}));
    EXPECT_FALSE(noBody.pet.currentMonitorLabel);

    TestPet carried({40, 900}, "drag");
    carried.body().setEnabled(false);
    m_bounds.enforceBounds(carried.pet);
    EXPECT_EQ(carried.position(), (Vec2{40, 900}));

    // Without monitors there is no floor or wall to compare with, so the pet stays where it is and
    // its behaviour hears nothing.
    m_desktop.monitors.clear();
    TestPet lost({40, 900}, "walk");
    m_bounds.enforceBounds(lost.pet);
    EXPECT_EQ(lost.position(), (Vec2{40, 900}));
    EXPECT_TRUE(lost.behaviour.calls.empty());
}

}  // namespace
}  // namespace pomi::engine
