/*
 * Drives the pet's state machine through walking to its sleep corner, lying down, sleeping, waking
 * and idling. The tests build a PetWorld, call make first because it creates the sprite, pet and
 * machine, then start a state and move time on in ticks of 1000/24 ms. What they check is the
 * current state, the animation key, the body's velocity and the mood's energy. Waits are chosen to
 * end a few ticks before and after a limit, so a state that ends early or late is noticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "behaviour/PetWorld.h"
#include "engine/BuiltInPets.h"

namespace pomi::engine {
namespace {

using testing::petWithStates;
using testing::PetWorld;

struct BedCase {
    const char* name;
    double cornerOffset;  // sleep corner minus the pet's x
    bool liesDownAtOnce;
    double expectedVelocityX;  // after the first tick
};

class WalkToSleepTest : public ::testing::TestWithParam<BedCase> {};

TEST_P(WalkToSleepTest, WalksToTheCornerAndLiesDownWithinFiveUnits) {
    PetWorld world;
    world.make(builtInPets().front());
    // Read after make, since the sprite does not exist before it.
    world.scene.sleepCornerX = world.sprite->position().x + GetParam().cornerOffset;
    world.fsm->start("stand");
    world.fsm->transition("walk_to_sleep");
    // The transition alone shows the walk, even when the corner is right there; lying down is
    // decided in the next tick.
    EXPECT_EQ(world.animationKey(), "walk-Pomi");
    // An offset of 0 counts as left, so the pet is mirrored then too.
    EXPECT_EQ(world.sprite->mirrored(), GetParam().cornerOffset <= 0);
    world.tick();
    EXPECT_EQ(world.animationKey(), GetParam().liesDownAtOnce ? "walk_to_sleep-Pomi" : "walk-Pomi");
    EXPECT_NEAR(world.body().velocity().x, GetParam().expectedVelocityX, 1e-9);
    EXPECT_EQ(world.body().velocity().y, 0);
}

// 4.9 and -5 sit on either side of the limit: below five units the pet lies down, at exactly five
// it still walks. The sign of the velocity follows the side of the corner.
INSTANTIATE_TEST_SUITE_P(Cases, WalkToSleepTest,
                         ::testing::Values(BedCase{"RightThere", 0, true, 0},
                                           BedCase{"FourUnitsRight", 4.9, true, 0},
                                           BedCase{"FiveUnitsLeftWalks", -5, false, -57.1392},
                                           BedCase{"FarRightWalks", 300, false, 57.1392}),
                         [](const ::testing::TestParamInfo<BedCase>& info) {
                             return info.param.name;
                         });

TEST(WalkToSleepTest, LiesDownWhereItMeetsAWallOrPassesTheCorner) {
    PetWorld world;
    world.make(builtInPets().front());
    world.scene.sleepCornerX = 900;
    world.fsm->start("stand");
    world.fsm->transition("walk_to_sleep");
    world.fsm->onHitWall(WallSide::Top);
    EXPECT_EQ(world.animationKey(), "walk-Pomi") << "the top edge is no place to sleep";
    world.fsm->onHitWall(WallSide::Right);
    EXPECT_EQ(world.animationKey(), "walk_to_sleep-Pomi");

    // Leaves the sleeping state first, so that the second walk starts afresh.
    world.fsm->transition("stand");
    world.fsm->transition("walk_to_sleep");
    // 920 is 20 units past the corner at 900, too far for the five-unit rule, so only having
    // passed it can make the pet lie down.
    world.sprite->setPosition({920, 1000});  // a fast walker stepped over the corner
    world.tick();
    EXPECT_EQ(world.animationKey(), "walk_to_sleep-Pomi");
}

TEST(SleepCycleTest, LiesDownSleepsTwentyMinutesWakesForTwoSecondsThenIdlesRested) {
    PetWorld world;
    world.make(builtInPets().front());
    world.mood.energy = 0.1;
    world.fsm->start("stand");
    world.fsm->transition("walk_to_sleep");
    world.tick();                     // the corner is where it stands
    world.tickFor(65 * 1000.0 / 24);  // the lying-down animation: 65 frames
    ASSERT_EQ(world.fsm->currentState(), "sleep");
    EXPECT_EQ(world.animationKey(), "sleep-Pomi");
    EXPECT_EQ(world.pet->direction, Direction::UNKNOWN);

    // 1199900 ms round to 28798 ticks, two short of the 28800 that make twenty minutes; the 200 ms
    // after it add five ticks and cross the limit.
    world.tickFor(20 * 60 * 1000 - 100);
    EXPECT_EQ(world.fsm->currentState(), "sleep");
    world.tickFor(200);
    ASSERT_EQ(world.fsm->currentState(), "wake");
    EXPECT_EQ(world.animationKey(), "stand-Pomi") << "the first of the waking pictures the pet has";

    // 1700 ms are 41 ticks. Even if all five ticks before them belonged to waking, that makes 46,
    // still under the 48 ticks of two seconds.
    world.tickFor(2000 - 300);
    EXPECT_EQ(world.fsm->currentState(), "wake");
    world.tickFor(200);
    EXPECT_EQ(world.fsm->currentState(), "idle");
    EXPECT_NEAR(world.mood.energy, 0.9, 0.001) << "raised by 0.8, then idling a moment";
}

// 0.5 raised by 0.8 would be 1.3, so the cap has to act.
TEST(SleepCycleTest, WakingRestoresEnergyAtMostToOne) {
    PetWorld world;
    world.make(petWithStates({"sleep", "stand"}));
    world.mood.energy = 0.5;
    world.fsm->start("sleep");
    world.tickFor(20 * 60 * 1000 + 2200);
    EXPECT_EQ(world.fsm->currentState(), "idle");
    EXPECT_NEAR(world.mood.energy, 1, 0.001) << "capped at 1, then idling a moment";
}

// Starting sleep shows the sit_to_sleep picture first because the pet has one. With a single frame
// it is over after one tick.
TEST(SleepCycleTest, SitToSleepPlaysOnceBeforeSleep) {
    PetWorld world;
    world.make(petWithStates({"stand", "sit_to_sleep", "sleep", "wake_slow"}));
    world.fsm->start("sleep");
    EXPECT_EQ(world.animationKey(), "sit_to_sleep-Kit");
    world.tick();
    EXPECT_EQ(world.animationKey(), "sleep-Kit");
    world.tickFor(20 * 60 * 1000 + 100);
    // The pet has a stand picture as well, but wake_slow is preferred for waking.
    EXPECT_EQ(world.animationKey(), "wake_slow-Kit");
}

// Without the pictures of a state that its animation's end would close, the pet holds the
// picture it shows for half a second of behaviour time and then goes on.
TEST(SleepCycleTest, StatesEndedByTheirAnimationGoOnAfterHalfASecondWithoutOne) {
    // None of these states has pictures in the pet made below, which knows only stand and walk.
    const struct {
        const char* state;
        const char* next;
    } rows[] = {{"walk-to-sit", "idle"}, {"petting", "idle"}, {"walk_to_sleep", "sleep"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.state);
        PetWorld world;
        world.make(petWithStates({"stand", "walk"}));
        world.fsm->start("stand");
        world.scene.sleepCornerX = world.sprite->position().x;  // lies down where it is
        world.fsm->transition(row.state);
        // 400 ms round to 10 ticks and the next 200 ms to 5, so the checks fall on both sides of
        // the 12 ticks in half a second.
        world.tickFor(400);
        EXPECT_EQ(world.fsm->currentState(), row.state);
        world.tickFor(200);
        EXPECT_EQ(world.fsm->currentState(), row.next);
    }
}

}  // namespace
}  // namespace pomi::engine
