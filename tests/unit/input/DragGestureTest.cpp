/*
 * Plays pointer presses, moves and releases on a pet in a running scene and checks how each
 * gesture ends: as a stroke, a carry, a throw, a drop or a menu request. Every scene test starts
 * with the pet landed on a known floor, then alternates pointer events with frames, because the
 * release speed follows a pointer motion that is updated over time. Alongside the pet's state the
 * tests watch the click-through switches, which show when the overlay takes input and when it
 * gives it back. The speed calculation is also tested alone, with a table of motions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InteractionRig.h"
#include "engine/host/DispatchType.h"

namespace pomi::engine {
namespace {

using engine2d::PointerButton;
using engine2d::Vec2;
using testing::desktopOf;
using testing::InteractionRig;
using testing::monitor;

constexpr double kFloor = 1040;  // 1080 minus the 40 px panel

// At scale 1 the offsets given to onPet are plain canvas pixels, and a mirrored pet has a
// horizontal scale of exactly -1.
SceneSettings scaleOne(bool allowPetInteraction = true) {
    SceneSettings settings;
    settings.allowPetInteraction = allowPetInteraction;
    settings.petScale = 1;
    return settings;
}

class DragGestureTest : public ::testing::Test {
protected:
    void SetUp() override { startOn(desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)})); }
    // Replaces any earlier rig, so a test may call it again for other monitors or settings.
    // Recording starts last, which keeps events from the start and the landing out of the counts.
    void startOn(VirtualDesktop desktop, SceneSettings settings = scaleOne()) {
        rig = std::make_unique<InteractionRig>();
        rig->start(std::move(desktop), std::move(settings));
        rig->landed();
        rig->pet().sprite.setPosition({960, rig->pet().sprite.position().y});
        rig->frames(1);  // the bounds rule puts it on the floor of the monitor it is now on
        rig->recordPageEvents();
    }
    // Presses the pet on its opaque block, with the pointer resting there first.
    Vec2 pressPet() {
        const Vec2 grip = rig->onPet(0, -10);
        // Hovering first lets the pointer come to rest at the grip, so the way there does not
        // count as motion of the gesture.
        rig->hoverAt(grip);
        rig->pointer().press(grip, PointerButton::Primary);
        return grip;
    }

    std::unique_ptr<InteractionRig> rig;
};

TEST_F(DragGestureTest, PressAndReleaseWithoutMovementStrokesThePetWhichGoesOnUntilTheRelease) {
    const std::string before = rig->state();
    const Vec2 grip = pressPet();
    EXPECT_TRUE(rig->scene->isDragging());
    // False means that clicks no longer pass through the overlay to the desktop behind it.
    EXPECT_EQ(rig->clickThroughSwitches().back(), false) << "a press on a pet takes input";
    rig->frames(30);
    EXPECT_EQ(rig->state(), before) << "the pet does not change state on the press";

    rig->pointer().release(grip, PointerButton::Primary);
    // The stroke is decided only on release, since until then a movement could still turn the
    // press into a drag.
    EXPECT_EQ(rig->state(), "petting");
    EXPECT_FALSE(rig->scene->isDragging());
    EXPECT_EQ(rig->clickThroughSwitches().back(), true)
        << "a press that ends lets input through again";
}

TEST_F(DragGestureTest, AOnePixelMovementCarriesThePetInsteadOfStrokingIt) {
    const Vec2 grip = pressPet();
    const Vec2 anchor = rig->pet().sprite.position();
    rig->pointer().move({grip.x + 1, grip.y});
    EXPECT_EQ(rig->state(), "drag");
    EXPECT_FALSE(rig->pet().sprite.body()->enabled()) << "a carried pet is out of physics";
    // The pet moves by the pointer's own step from the anchor it had at the press. Centring it on
    // the pointer would make it jump.
    EXPECT_EQ(rig->pet().sprite.position(), (Vec2{anchor.x + 1, anchor.y}))
        << "the grip point stays under the pointer";

    rig->pointer().release({grip.x + 1, grip.y}, PointerButton::Primary);
    EXPECT_NE(rig->state(), "petting");
    // Either state will do: what matters is that one pixel was enough to make the release a drop
    // and not a stroke.
    EXPECT_TRUE(rig->state() == "fall" || rig->state() == "jump") << rig->state();
    EXPECT_TRUE(rig->pet().sprite.body()->enabled());
}

TEST_F(DragGestureTest, AQuickFlickToTheLeftThrowsThePetLeftAt300AndFacesItLeft) {
    Vec2 at = pressPet();
    at.y -= 300;  // up in the air, where it can fly
    // Resting again after the lift takes the upward motion out, which is why the vertical speed
    // below is 0.
    rig->hoverAt(at);
    for (int i = 0; i < 5; ++i) {
        at.x -= 30;
        rig->pointer().move(at);
        rig->frames(1);
    }
    rig->pointer().release(at, PointerButton::Primary);
    const Vec2 velocity = rig->pet().sprite.body()->velocity();
    // Five steps of 30 pixels are far quicker than the cap, so the result is the cap itself and
    // does not depend on the exact motion.
    EXPECT_NEAR(velocity.x, -300, 1e-9);
    EXPECT_NEAR(velocity.y, 0, 1e-9);
    EXPECT_LT(rig->pet().sprite.scale().x, 0) << "faces left";
    EXPECT_DOUBLE_EQ(std::abs(rig->pet().sprite.scale().x), 1) << "keeps its size";
    EXPECT_EQ(rig->state(), "fall");

    rig->frames(20);
    // At 60 frames a second, 20 frames at 300 make 100 pixels; the check asks for 90 to leave a
    // margin.
    EXPECT_LT(rig->pet().sprite.position().x, at.x - 90)
        << "a third of a second at 300 to the left";
}

TEST_F(DragGestureTest, AnUpwardFlickJumps) {
    Vec2 at = pressPet();
    for (int i = 0; i < 5; ++i) {
        at.y -= 30;
        rig->pointer().move(at);
        rig->frames(1);
    }
    rig->pointer().release(at, PointerButton::Primary);
    EXPECT_EQ(rig->state(), "jump");
    EXPECT_NEAR(rig->pet().sprite.body()->velocity().y, -300, 1e-9);
}

TEST_F(DragGestureTest, APointerHeldStillUntilItsTrailCatchesUpDropsThePet) {
    Vec2 at = pressPet();
    at.y -= 300;
    rig->pointer().move(at);
    // The tracked motion trails behind the pointer and needs these frames to fade to exactly zero.
    // A release straight after the move would throw the pet upwards.
    rig->frames(150);
    EXPECT_EQ(rig->pointer().motion(), (Vec2{0, 0}));
    rig->pointer().release(at, PointerButton::Primary);
    EXPECT_EQ(rig->state(), "fall");
    EXPECT_EQ(rig->pet().sprite.body()->velocity(), (Vec2{0, 0}));
    rig->landed();
    EXPECT_DOUBLE_EQ(rig->pet().sprite.position().y, kFloor);
}

TEST_F(DragGestureTest, APetLetGoBelowTheFloorStandsOnTheFloorAtOnce) {
    Vec2 at = pressPet();
    at.y += 30;
    rig->pointer().move(at);
    rig->frames(150);
    rig->pointer().release(at, PointerButton::Primary);
    EXPECT_DOUBLE_EQ(rig->pet().sprite.position().y, kFloor);
    // With gravity left on, the pet would start to sink again from the floor it was just placed
    // on.
    EXPECT_FALSE(rig->pet().sprite.body()->allowGravity());
    rig->frames(3);
    EXPECT_NE(rig->state(), "fall") << "at the next behaviour tick it has landed";
    EXPECT_DOUBLE_EQ(rig->pet().sprite.position().y, kFloor);
}

TEST_F(DragGestureTest, ThePetBelongsToTheMonitorUnderItsAnchorWhileCarried) {
    startOn(desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true),
                       monitor("overlay_1", 1920, 0, 1280, 1024)}));
    Vec2 at = pressPet();
    ASSERT_EQ(rig->pet().currentMonitorLabel, "main");
    // Shifts the pointer by what the anchor lacks to x = 2500, so it is the anchor that lands
    // there, within the second monitor's 1920 to 3200.
    at.x += 2500 - rig->pet().sprite.position().x;
    at.y -= 200;
    rig->pointer().move(at);
    // The label has changed already, before a frame has run, so the move itself assigns the
    // monitor.
    EXPECT_EQ(rig->pet().currentMonitorLabel, "overlay_1");
    rig->frames(150);
    rig->pointer().release(at, PointerButton::Primary);
    rig->landed();
    // The floor is 1024 - 40 = 984; keeping the first monitor's floor would give 1040.
    EXPECT_DOUBLE_EQ(rig->pet().sprite.position().y, 984) << "the second monitor's floor";
    EXPECT_EQ(rig->pet().currentMonitorLabel, "overlay_1");
}

TEST_F(DragGestureTest, ARightPressNeverDragsAndAsksForTheMenuEvenOnATransparentCorner) {
    const std::string before = rig->state();
    for (const Vec2 at : {rig->onPet(0, -10), rig->onPet(-31, -63)}) {
        rig->pointer().press(at, PointerButton::Secondary);
        rig->pointer().move({at.x + 20, at.y});
        rig->pointer().release({at.x + 20, at.y}, PointerButton::Secondary);
    }
    EXPECT_EQ(rig->state(), before);
    EXPECT_FALSE(rig->scene->isDragging());
    const auto requests = rig->pageEvents("pet-context-menu");
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1]["petId"], "Testy");
    // The menu is asked for at the place of the press. The release came 20 pixels further right
    // and must not be the one reported.
    EXPECT_DOUBLE_EQ(requests[1]["x"].get<double>(), rig->onPet(-31, -63).x);
    EXPECT_DOUBLE_EQ(requests[1]["y"].get<double>(), rig->onPet(-31, -63).y);
}

TEST_F(DragGestureTest, APrimaryPressOnATransparentCornerOrBesideThePetDoesNothing) {
    const std::string before = rig->state();
    for (const Vec2 at : {rig->onPet(-31, -63), rig->onPet(200, -10)}) {
        rig->pointer().press(at, PointerButton::Primary);
        rig->pointer().move({at.x + 20, at.y});
        rig->pointer().release({at.x + 20, at.y}, PointerButton::Primary);
        // A right press at each spot tells the two apart: the corner is transparent but within the
        // pet's rectangle, while the other spot is 200 pixels aside.
        rig->pointer().press(at, PointerButton::Secondary);
    }
    EXPECT_EQ(rig->state(), before);
    EXPECT_FALSE(rig->scene->isDragging());
    EXPECT_EQ(rig->pageEvents("pet-context-menu").size(), 1u)
        << "only the corner lies in the pet's rectangle";
}

TEST_F(DragGestureTest, WithInteractionOffPressesAndRightPressesDoNothing) {
    startOn(desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)}), scaleOne(false));
    const std::string before = rig->state();
    const Vec2 grip = pressPet();
    rig->pointer().move({grip.x + 40, grip.y});
    rig->pointer().release({grip.x + 40, grip.y}, PointerButton::Primary);
    rig->pointer().press(grip, PointerButton::Secondary);
    EXPECT_EQ(rig->state(), before);
    EXPECT_FALSE(rig->scene->isDragging());
    EXPECT_TRUE(rig->pageEvents("pet-context-menu").empty());
    // Looks at every switch since the start, so even a brief taking of input during the gestures
    // would be found.
    for (const bool on : rig->clickThroughSwitches())
        EXPECT_TRUE(on) << "input is never taken";
}

TEST_F(DragGestureTest, SwitchingInteractionOffWhileCarryingStopsPollingAndTheReleaseDropsThePet) {
    Vec2 at = pressPet();
    at.y -= 200;
    rig->pointer().move(at);
    rig->scene->applySettingsEvent(
        Json{{"message", ""},
             {"dispatchType", dispatchTypeValue(DispatchType::SwitchAllowPetInteraction)},
             {"value", false}});
    EXPECT_FALSE(rig->scene->isDragging());
    EXPECT_EQ(rig->clickThroughSwitches().back(), true);
    // Lets the motion of the lift fade, so that the later release drops the pet and does not throw
    // it.
    rig->frames(150);
    rig->pointer().release(at, PointerButton::Primary);
    // The drag is over by now, yet the release still has to let the carried pet fall, or it would
    // stay hanging in the air.
    EXPECT_EQ(rig->state(), "fall");
    EXPECT_EQ(rig->clickThroughSwitches().back(), true);
}

TEST_F(DragGestureTest, APetReplacedWhileHeldEndsThePressAndPollingResumes) {
    Vec2 at = pressPet();
    rig->pointer().move({at.x + 5, at.y});
    rig->scene->replacePet(testing::testPet("Other"));
    EXPECT_FALSE(rig->scene->isDragging());
    // The release arrives after its press has already been ended by the replacement, and must not
    // bring the old gesture back.
    rig->pointer().release({at.x + 5, at.y}, PointerButton::Primary);
    const int asked = rig->host.cursorReads;
    rig->frames(6);
    // Reading the cursor again shows that the replaced pet's press no longer holds polling up.
    EXPECT_GT(rig->host.cursorReads, asked);
}

TEST_F(DragGestureTest, ReleasesWithoutAPressAndPointerEventsWithoutAPetTakeNoInput) {
    const std::string before = rig->state();
    const Vec2 grip = rig->onPet(0, -10);
    rig->pointer().release(grip, PointerButton::Primary);
    EXPECT_EQ(rig->state(), before);

    rig->scene->removePet("Testy");
    ASSERT_TRUE(rig->scene->pets().empty());
    // Counted after the pet is removed, so only switches caused by the presses that follow would
    // make a difference.
    const std::size_t switchesBefore = rig->clickThroughSwitches().size();
    for (const PointerButton button :
         {PointerButton::Primary, PointerButton::Secondary, PointerButton::Middle}) {
        rig->pointer().press(grip, button);
        rig->pointer().move({grip.x + 10, grip.y});
        rig->pointer().release({grip.x + 10, grip.y}, button);
    }
    EXPECT_FALSE(rig->scene->isDragging());
    EXPECT_TRUE(rig->pageEvents("pet-context-menu").empty());
    EXPECT_EQ(rig->clickThroughSwitches().size(), switchesBefore);
}

struct VelocityCase {
    const char* name;
    Vec2 motion;
    Vec2 velocity;
};

class ReleaseVelocity : public ::testing::TestWithParam<VelocityCase> {};

// The cap applies to the length and keeps the direction: (3, 4) becomes (3000, 4000) with length
// 5000, and scaling by 300 / 5000 gives (180, 240). Capping each axis separately would give (300,
// 300) and bend the throw.
TEST_P(ReleaseVelocity, IsTheMotionTimes1000CappedAt300) {
    const Vec2 velocity = DragGesture::releaseVelocity(GetParam().motion);
    EXPECT_NEAR(velocity.x, GetParam().velocity.x, 1e-9);
    EXPECT_NEAR(velocity.y, GetParam().velocity.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseVelocity,
                         ::testing::Values(VelocityCase{"Still", {0, 0}, {0, 0}},
                                           VelocityCase{"Tiny", {0.005, -0.01}, {5, -10}},
                                           VelocityCase{"Exactly300", {0.3, 0}, {300, 0}},
                                           VelocityCase{"Diagonal", {3, 4}, {180, 240}},
                                           VelocityCase{"FlickLeft", {-172, 0}, {-300, 0}}),
                         [](const ::testing::TestParamInfo<VelocityCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace pomi::engine
