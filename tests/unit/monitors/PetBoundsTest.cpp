/*
 * Checks where PetBounds lets a pet stand, sleep and walk, when it fetches a lost pet back, and
 * what scale and gravity it gives the pet on each monitor. The fixture puts a FloorModel on a
 * desktop and a PetBounds on that model. Tests then edit the monitor list, so the chain has to see
 * changes made after it was built. The scale tests build the same chain from converted host
 * records.
 */
#include <gtest/gtest.h>

#include "TestPet.h"
#include "engine/monitors/FloorModel.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "engine/monitors/PetBounds.h"

namespace pomi::engine {
namespace {

using testing::monitorAt;
using testing::TestPet;

// The primary monitor with a 40-unit taskbar (floor 760) and a shorter one on its right
// (floor 600), meeting at x = 1000.
class PetBoundsTest : public ::testing::Test {
protected:
    PetBoundsTest() {
        m_desktop.monitors = {monitorAt("main", 0, 0, 1000, 800, 40, true),
                              monitorAt("overlay_0", 1000, 0, 800, 600)};
    }

    VirtualDesktop m_desktop;
    FloorModel m_floors{m_desktop, false};
    PetBounds m_bounds{m_floors};
};

// The horizontal scale is −0.5 because the pet faces left, so the sign has to be dropped: 200 ×
// 0.5 / 2 = 50. The height is 100 × 0.8 = 80.
TEST_F(PetBoundsTest, PetSizeComesFromThePictureAndTheSizeOfItsScale) {
    TestPet pet({500, 760});
    EXPECT_DOUBLE_EQ(PetBounds::halfWidth(pet.pet), TestPet::kHalfWidth);
    EXPECT_DOUBLE_EQ(PetBounds::drawnHeight(pet.pet), TestPet::kHeight);
}

TEST_F(PetBoundsTest, AirborneMeansFallingJumpingOrCarried) {
    for (const char* state : {"fall", "jump", "drag"}) {
        EXPECT_TRUE(PetBounds::isAirborne(TestPet({0, 0}, state).pet)) << state;
    }
    for (const char* state : {"walk", "climb", "idle", "petting"}) {
        EXPECT_FALSE(PetBounds::isAirborne(TestPet({0, 0}, state).pet)) << state;
    }
    EXPECT_FALSE(PetBounds::isAirborne(TestPet({0, 0}, std::nullopt).pet)) << "no state machine";
}

// The distance runs from the anchor, and the limit itself is allowed: 1000 − 926 = 74 is bad, 1000
// − 925 = 75 is not. An outer edge sets no limit, so x = 10 passes although 40 units of the pet
// hang over it.
TEST_F(PetBoundsTest, BadSpotsAreNearASeamOrOverNoMonitor) {
    // Half width 50: the pet will not settle within 75 units of a seam.
    const struct {
        const char* name;
        engine2d::Vec2 anchor;
        bool bad;
    } rows[] = {
        {"middle of main", {500, 760}, false},
        {"at main's outer left edge", {10, 760}, false},
        {"74 units from the seam, on main", {926, 760}, true},
        {"75 units from the seam, on main", {925, 760}, false},
        {"74 units from the seam, on the right monitor", {1074, 600}, true},
        {"75 units from the seam, on the right monitor", {1075, 600}, false},
        {"at the right monitor's outer edge", {1790, 600}, false},
        {"below the right monitor, over no monitor", {1500, 700}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(m_bounds.isBadSpot(TestPet(row.anchor).pet), row.bad);
    }
}

// A seam needs a second monitor: with one left, even x = 1000 passes, which is the seam in the
// fixture's desktop.
TEST_F(PetBoundsTest, OneMonitorHasNoBadSpotsAndNoMonitorsAreAllBad) {
    m_desktop.monitors.resize(1);
    for (double x : {0.0, 10.0, 500.0, 990.0, 1000.0}) {
        EXPECT_FALSE(m_bounds.isBadSpot(TestPet({x, 760}).pet)) << x;
    }
    m_desktop.monitors.clear();
    EXPECT_TRUE(m_bounds.isBadSpot(TestPet({500, 760}).pet));
}

// The corner lies half a width inside the chosen edge: 0 + 50 or 1000 − 50 on main, 1050 or 1750
// on overlay_0. The third monitor starts where overlay_0 ends and so makes both its edges seams.
// Without it the right edge is an outer one and wins even from x = 1010. A tie goes to the left.
TEST_F(PetBoundsTest, SleepCornerIsAtTheOuterEdgeElseTheNearerCorner) {
    m_desktop.monitors.push_back(monitorAt("overlay_1", 1800, 0, 600, 600));
    const struct {
        const char* name;
        std::vector<DesktopMonitor> monitors;
        engine2d::Vec2 anchor;
        double corner;
    } rows[] = {
        {"one monitor, nearer the left", {m_desktop.monitors[0]}, {400, 760}, 50},
        {"one monitor, nearer the right", {m_desktop.monitors[0]}, {600, 760}, 950},
        {"one monitor, in the middle: left", {m_desktop.monitors[0]}, {500, 760}, 50},
        {"only the left edge is outer, however near the right", m_desktop.monitors, {990, 760}, 50},
        {"only the right edge is outer",
         {m_desktop.monitors[0], m_desktop.monitors[1]},
         {1010, 600},
         1750},
        {"both edges are seams: the nearer", m_desktop.monitors, {1300, 600}, 1050},
        {"both edges are seams: the nearer, right", m_desktop.monitors, {1600, 600}, 1750},
        {"over no monitor: where it is", m_desktop.monitors, {1500, 700}, 1500},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_desktop.monitors = row.monitors;
        EXPECT_DOUBLE_EQ(m_bounds.getSleepCornerX(TestPet(row.anchor).pet), row.corner);
    }
}

// The anchor is over no monitor, so the answers come from the label and the list. They are
// compared by address, since walkingMonitor returns a pointer into the desktop's own vector.
TEST_F(PetBoundsTest, WalkingMonitorIsThePetsElseThePrimaryElseTheFirst) {
    TestPet pet({1500, 700});
    EXPECT_EQ(m_bounds.walkingMonitor(pet.pet), &m_desktop.monitors[0]) << "no label: the primary";
    pet.pet.currentMonitorLabel = "overlay_0";
    EXPECT_EQ(m_bounds.walkingMonitor(pet.pet), &m_desktop.monitors[1]);
    pet.pet.currentMonitorLabel = "overlay_7";
    EXPECT_EQ(m_bounds.walkingMonitor(pet.pet), &m_desktop.monitors[0])
        << "a label that is gone: the primary";
    // The label is still the unknown one. Without the swap the first monitor would be the former
    // primary again, and the check could not tell the two rules apart.
    m_desktop.monitors[0].is_primary = false;
    std::swap(m_desktop.monitors[0], m_desktop.monitors[1]);
    EXPECT_EQ(m_bounds.walkingMonitor(pet.pet), &m_desktop.monitors[0]) << "no primary: the first";
    m_desktop.monitors.clear();
    EXPECT_EQ(m_bounds.walkingMonitor(pet.pet), nullptr);
}

TEST_F(PetBoundsTest, RescueReachesThreeHundredUnitsBelowAMonitor) {
    // The primary is the second monitor here: the rescue goes to it, not to the first.
    m_desktop.monitors[0].is_primary = false;
    m_desktop.monitors[1].is_primary = true;
    m_desktop.monitors[1].label = "main";
    m_desktop.monitors[0].label = "overlay_0";

    TestPet near({500, 1050}, "stand");  // 250 below the left monitor
    near.body().setVelocity({30, 40});
    m_bounds.rescueFallenPet(near.pet);
    EXPECT_EQ(near.position(), (engine2d::Vec2{500, 1050}));
    EXPECT_TRUE(near.behaviour.calls.empty());

    TestPet far({500, 1150}, "stand");  // 350 below
    far.body().setVelocity({30, 40});
    m_bounds.rescueFallenPet(far.pet);
    // The target is x = 1000 + 800 / 2 = 1400, at the floor of 600.
    EXPECT_EQ(far.position(), (engine2d::Vec2{1400, 600}))
        << "the middle of the primary, on its floor";
    EXPECT_EQ(far.body().velocity(), (engine2d::Vec2{0, 0}));
    EXPECT_FALSE(far.body().allowGravity());
    EXPECT_EQ(far.pet.currentMonitorLabel, "main");
    // A single entry also shows that the rescue is not reported as a landing.
    EXPECT_EQ(far.behaviour.calls, std::vector<std::string>{"transition idle"});
}

// y = 5000 is 4200 below main's bottom edge, far past the limit, so the state alone holds the
// rescue back. The last pet is standing, and there it is the lack of a monitor to go to.
TEST_F(PetBoundsTest, RescueLeavesAirbornePetsAndEmptyDesktopsAlone) {
    for (const char* state : {"fall", "jump", "drag"}) {
        TestPet pet({500, 5000}, state);
        m_bounds.rescueFallenPet(pet.pet);
        EXPECT_EQ(pet.position(), (engine2d::Vec2{500, 5000})) << state;
        EXPECT_TRUE(pet.behaviour.calls.empty()) << state;
    }
    m_desktop.monitors.clear();
    TestPet pet({500, 5000});
    m_bounds.rescueFallenPet(pet.pet);
    EXPECT_EQ(pet.position(), (engine2d::Vec2{500, 5000}));
}

// Being off to the side counts as lost too: x = −800 is left of both monitors while y = 300 is
// level with them. Position and label are set even when there is no velocity to clear and no state
// to change.
TEST_F(PetBoundsTest, RescueWorksWithoutAStateMachineOrABody) {
    TestPet bare({-800, 300}, std::nullopt, false);
    m_bounds.rescueFallenPet(bare.pet);
    EXPECT_EQ(bare.position(), (engine2d::Vec2{500, 760}));
    EXPECT_EQ(bare.pet.currentMonitorLabel, "main");
}

// 780 is below main's floor but still on main, which ends at 800. Just the vertical speed is
// cleared, so a walking pet keeps its pace. The last pet is lower than the right monitor's floor,
// yet it is over no monitor and has no floor to be put on.
TEST_F(PetBoundsTest, ClampPutsAPetBelowItsFloorOnIt) {
    TestPet below({500, 780});
    below.body().setVelocity({10, 90});
    m_bounds.clampPetToWorkArea(below.pet);
    EXPECT_EQ(below.position(), (engine2d::Vec2{500, 760}));
    EXPECT_EQ(below.body().velocity(), (engine2d::Vec2{10, 0}));
    EXPECT_FALSE(below.body().allowGravity());

    TestPet above({500, 700});
    above.body().setVelocity({10, 90});
    m_bounds.clampPetToWorkArea(above.pet);
    EXPECT_EQ(above.position(), (engine2d::Vec2{500, 700}));
    EXPECT_EQ(above.body().velocity(), (engine2d::Vec2{10, 90}));
    EXPECT_TRUE(above.body().allowGravity());

    TestPet overVoid({1500, 700});
    m_bounds.clampPetToWorkArea(overVoid.pet);
    EXPECT_EQ(overVoid.position(), (engine2d::Vec2{1500, 700}));
}

// The host's 1920 × 1080 monitors at scale 1.5 and 1, side by side.
VirtualDesktop mixedScaleDesktop() {
    const auto record = [](int x, double scale, bool primary, const char* label) {
        return Json{
            {"x", x},         {"y", 0},         {"width", 1920},      {"height", 1080},
            {"work_x", x},    {"work_y", 0},    {"work_width", 1920}, {"work_height", 1040},
            {"scale", scale}, {"raw_dpi_x", 0}, {"raw_dpi_y", 0},     {"is_primary", primary},
            {"label", label}};
    };
    const Json records =
        Json::array({record(0, 1.5, true, "main"), record(1920, 1, false, "overlay_0")});
    return MonitorLayoutCache::convert(records)->second;
}

// The pet's scale is the base 0.6 times the monitor's: 0.6 × 1.5 = 0.9. Gravity follows the
// monitor's scale divided by the primary's, and the body holds the difference from 1000: on the
// second monitor 1000 / 1.5 − 1000 = −1000 / 3.
TEST(PetScaleForMonitorTest, ScaleAndGravityFollowTheMonitor) {
    const VirtualDesktop desktop = mixedScaleDesktop();
    const FloorModel floors(desktop, false);
    const PetBounds bounds(floors);

    const struct {
        const char* name;
        engine2d::Vec2 anchor;
        std::optional<std::string> label;
        double faceX;  // the sign of the horizontal scale before
        engine2d::Vec2 scale;
        double extraGravity;
    } rows[] = {
        {"on the primary at 1.5", {600, 693}, std::nullopt, -1, {-0.9, 0.9}, 0},
        {"on the second at 1: falls with 1000 / 1.5",
         {1900, 693},
         std::nullopt,
         -1,
         {-0.6, 0.6},
         -1000.0 / 3},
        {"facing right stays right", {1900, 693}, std::nullopt, 1, {0.6, 0.6}, -1000.0 / 3},
        {"over no monitor: its labelled one",
         {1900, 2000},
         "overlay_0",
         -1,
         {-0.6, 0.6},
         -1000.0 / 3},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestPet pet(row.anchor);
        // Neither starting size equals an expected one, so a call that changes nothing fails. Just
        // the sign of x has to survive.
        pet.sprite.setScale({row.faceX * 0.5, 0.8});
        pet.pet.currentMonitorLabel = row.label;
        bounds.updatePetScaleForMonitor(pet.pet, 0.6);
        EXPECT_DOUBLE_EQ(pet.sprite.scale().x, row.scale.x);
        EXPECT_DOUBLE_EQ(pet.sprite.scale().y, row.scale.y);
        EXPECT_DOUBLE_EQ(pet.body().gravity().x, 0);
        EXPECT_NEAR(pet.body().gravity().y, row.extraGravity, 1e-9);
    }
}

// The divisor becomes 1: the first monitor gives 1000 × 1.5 − 1000 = 500 and the second 0, where
// the flagged primary gave 0 and −1000 / 3.
TEST(PetScaleForMonitorTest, WithoutAFlaggedPrimaryGravityComparesWithScaleOne) {
    VirtualDesktop desktop = mixedScaleDesktop();
    desktop.monitors[0].is_primary = false;  // the first monitor, at 1.5, stands in nowhere
    const FloorModel floors(desktop, false);
    const PetBounds bounds(floors);

    const struct {
        const char* name;
        engine2d::Vec2 anchor;
        double extraGravity;
    } rows[] = {
        {"on the first at 1.5: falls with 1000 x 1.5", {600, 693}, 500},
        {"on the second at 1: falls with 1000", {1900, 693}, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TestPet pet(row.anchor);
        bounds.updatePetScaleForMonitor(pet.pet, 0.6);
        EXPECT_NEAR(pet.body().gravity().y, row.extraGravity, 1e-9);
    }
}

// The first pet has neither a monitor under it nor a label, so it keeps TestPet's starting scale.
// The second has no body to carry gravity but is still scaled.
TEST(PetScaleForMonitorTest, NoMonitorChangesNothing) {
    const VirtualDesktop desktop = mixedScaleDesktop();
    const FloorModel floors(desktop, false);
    const PetBounds bounds(floors);

    TestPet lost({1900, 2000});
    bounds.updatePetScaleForMonitor(lost.pet, 0.6);
    EXPECT_EQ(lost.sprite.scale(), (engine2d::Vec2{-0.5, 0.8}));
    EXPECT_EQ(lost.body().gravity(), (engine2d::Vec2{0, 0}));

    TestPet noBody({1900, 693}, "stand", false);
    bounds.updatePetScaleForMonitor(noBody.pet, 0.6);
    EXPECT_EQ(noBody.sprite.scale(), (engine2d::Vec2{-0.6, 0.6}));
}

}  // namespace
}  // namespace pomi::engine
