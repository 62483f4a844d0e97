/*
 * Drives a pet's state machine in a small test world and checks when an idle pet decides, what it
 * decides and how that changes its mood. A test builds the world, enters a state, queues random
 * draws and ticks until a decision takes them. Draws are used in order: one for sleep if sleep is
 * considered at all, one for walking, then one for the next wait. A test therefore queues its
 * numbers only once the earlier draws are done, and marks a bad spot before going idle when it
 * wants a decision at the very next tick.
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

// Ticks until the scripted draws are used up (a decision took them), at most a minute.
void tickUntilDecided(PetWorld& world) {
    // The limit keeps a pet that never decides from hanging the test; the caller's check of the
    // state then reports it.
    for (int i = 0; i < 24 * 60 && !world.random.exhausted(); ++i)
        world.tick();
}

struct SleepChanceCase {
    const char* name;
    const char* behavior;  // the definition's record
    double idleSeconds;    // before the decision that takes `draw`
    double draw;
    const char* expected;
};

class SleepChanceTest : public ::testing::TestWithParam<SleepChanceCase> {};

// The cases fit a sleep chance of (1 - energy) * 800/1200. Empty, that is 0.66667, so a draw of
// 0.6666 sleeps and 0.6667 does not; at half energy it is 0.333, so 0.3 sleeps. At full energy it
// is 0, and even a draw of 0.0 stays awake.
TEST_P(SleepChanceTest, SleepChanceFollowsEnergy) {
    PetWorld world;
    PetDefinition pet = petWithStates({"stand", "walk", "sleep"});
    pet.behavior = Json::parse(GetParam().behavior);
    world.make(pet);
    world.fsm->start("stand");
    world.tickFor(GetParam().idleSeconds * 1000);  // every draw 0.99: nothing happens
    ASSERT_EQ(world.fsm->currentState(), "stand");

    // Queued only now, so that the waits and decisions of the idle time above cannot use the
    // number up.
    world.random.script({GetParam().draw});
    tickUntilDecided(world);
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SleepChanceTest,
    ::testing::Values(
        SleepChanceCase{"FullEnergyNeverSleeps", R"({"energyDrainRate":0})", 0, 0.0, "stand"},
        SleepChanceCase{"EmptyAfter200sSleepsBelowTwoThirds", "{}", 200, 0.6666, "walk_to_sleep"},
        SleepChanceCase{"EmptyAfter200sNotAtTwoThirds", "{}", 200, 0.6667, "stand"},
        SleepChanceCase{"HalfEnergyAfter100s", "{}", 100, 0.3, "walk_to_sleep"}),
    [](const ::testing::TestParamInfo<SleepChanceCase>& info) { return info.param.name; });

TEST(IdleStateTest, EnergyDrainsToZeroIn200SecondsAndRestlessnessBuildsUp) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk", "sleep"}));
    world.fsm->start("stand");
    // At the default rates, 100 s drain 100 * 0.005 = 0.5 energy, and 200 s add 200 * 0.0005 = 0.1
    // restlessness.
    world.tickFor(100000);
    EXPECT_NEAR(world.mood.energy, 0.5, 1e-9);
    world.tickFor(100000);
    EXPECT_NEAR(world.mood.energy, 0, 1e-9);
    EXPECT_NEAR(world.mood.restlessness, 0.1, 1e-9);
}

// Updates told to change nothing (so that they may run late, together) only count time:
// no draw, no other state, picture or place; the update right after them decides.
TEST(IdleStateTest, UpdatesWithoutEffectLastExactlyUntilTheNextDecision) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk", "sleep"}));
    world.fsm->start("stand");
    int decisions = 0;
    for (int ticks = 0; ticks < 24 * 30; ++decisions) {
        const std::int64_t quiet = world.fsm->updatesWithoutEffect(PetWorld::TICK_MS);
        const int drawn = world.random.drawn;
        const engine2d::Vec2 where = world.sprite->position();
        const std::string picture = world.animationKey();
        // All quiet updates run in one go and must leave the draw count as it was; the single tick
        // after them has to raise it. This fails both when the forecast is too long and when it is
        // too short.
        world.tick(static_cast<int>(quiet));
        EXPECT_EQ(world.random.drawn, drawn) << "after " << ticks << " ticks";
        EXPECT_EQ(world.fsm->currentState(), "stand");
        EXPECT_EQ(world.sprite->position(), where);
        EXPECT_EQ(world.animationKey(), picture);
        world.tick();
        EXPECT_GT(world.random.drawn, drawn) << "the update after them decides";
        ticks += static_cast<int>(quiet) + 1;
    }
    // The loop covers 24 * 30 ticks, about 30 s, and the longest wait is about 4 s, so at least
    // seven decisions fit.
    EXPECT_GE(decisions, 7) << "a decision every one to four seconds";
}

struct CooldownCase {
    const char* name;
    bool hasSleep;
    double sinceLastSleepMs;  // wall clock
    const char*
        expected;  // the first draw, 0, goes to sleep when sleep is decided on, else to walking
};

class SleepCooldownTest : public ::testing::TestWithParam<CooldownCase> {};

// Energy 0 gives sleep a chance of two thirds, so a draw of 0 surely sleeps if sleep is
// considered. Deciding at the first tick leaves the cooldown as the only difference between the
// first two cases: exactly 30000 ms is still too early, 30001 ms is enough.
TEST_P(SleepCooldownTest, SleepIsDecidedOnlyAfterTheCooldown) {
    PetWorld world;
    std::vector<std::string> states{"stand", "walk"};
    if (GetParam().hasSleep)
        states.push_back("sleep");
    world.make(petWithStates(states));
    world.mood.energy = 0;
    world.mood.lastSleepTime = world.clock.now - GetParam().sinceLastSleepMs;
    world.scene.badSpot = true;  // decides at the first tick
    world.fsm->start("stand");
    world.random.script({0, 0});
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SleepCooldownTest,
    ::testing::Values(CooldownCase{"Within30s", true, 30000, "walk"},
                      CooldownCase{"After30s", true, 30001, "walk_to_sleep"},
                      CooldownCase{"NoSleepStateNeverSleeps", false, 1e9, "walk"}),
    [](const ::testing::TestParamInfo<CooldownCase>& info) { return info.param.name; });

TEST(IdleStateTest, SleepDecisionStartsTheCooldownHoweverTheSleepEnds) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk", "sleep"}));
    world.mood.energy = 0;
    world.scene.badSpot = true;
    world.fsm->start("stand");
    world.random.script({0});
    world.tick();
    ASSERT_EQ(world.fsm->currentState(), "walk_to_sleep");
    // The time is stored when the decision is made, not when the sleep ends, so breaking off the
    // way to sleep does not lift the cooldown.
    EXPECT_EQ(world.mood.lastSleepTime, world.clock.now);

    world.fsm->transition("stand");  // Sit from the menu, say
    world.clock.now += 29000;
    // After 29 s sleep is not considered, so 0.5 is compared with the walk chance of 0.15 and the
    // pet stays; 0.99 goes to the draw that follows. Had sleep been considered, 0.5 would have
    // been below two thirds.
    world.random.script({0.5, 0.99});  // 0.5 would mean sleep, but it is the walk draw
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), "stand");
    EXPECT_TRUE(world.random.exhausted());
}

struct PostLandingCase {
    const char* name;
    int decisionWithDraw;  // the decision that draws 0.59 for walking; the others draw 0.9
    const char* expected;
};

class PostLandingTest : public ::testing::TestWithParam<PostLandingCase> {};

TEST_P(PostLandingTest, DecisionsInTheFirstFiveSecondsAfterLandingWalkWithChance06) {
    PetWorld world;
    world.make(petWithStates({"fall", "stand", "walk"}));
    world.fsm->start("fall");
    // A wait is 1000 + 3000 * draw, here 1000 + 2997 ms. This first number is taken on landing;
    // after that each decision takes one draw for walking and one for the next wait. The pet has
    // no sleep state, so no sleep draw comes in between.
    std::vector<double> draws{0.999};  // each wait is 3997 ms
    for (int decision = 1; decision <= 3; ++decision) {
        // 0.59 is just below the landing chance of 0.6 but far above the usual 0.15, so it starts
        // a walk only while the window is open.
        draws.push_back(decision == GetParam().decisionWithDraw ? 0.59 : 0.9);
        draws.push_back(0.999);
    }
    world.random.script(draws);
    world.fsm->onLanded();
    ASSERT_EQ(world.fsm->currentState(), "stand");
    // Runs to 12191 ms, just past the third decision and well before a fourth could come.
    world.tickFor(3 * 3997 + 200);
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

// Decisions come at 4 s (window at 0 ms), 8 s (at 3997 ms) and 12 s (at 7994 ms: closed).
INSTANTIATE_TEST_SUITE_P(Cases, PostLandingTest,
                         ::testing::Values(PostLandingCase{"FirstDecision", 1, "walk"},
                                           PostLandingCase{"SecondDecisionStillInside", 2, "walk"},
                                           PostLandingCase{"ThirdDecisionOutside", 3, "stand"}),
                         [](const ::testing::TestParamInfo<PostLandingCase>& info) {
                             return info.param.name;
                         });

struct StreakCase {
    const char* name;
    bool hasWalkToSit;
    int expectedStreak;  // after two walks that end by themselves
};

class WalkStreakTest : public ::testing::TestWithParam<StreakCase> {};

// The streak grows only when idle follows "walk" directly. With a walk-to-sit picture another
// state lies between the two, so the streak stays at 0 although the pet ends up idle as well.
TEST_P(WalkStreakTest, WalksEndingStraightInIdleBuildAStreak) {
    PetWorld world;
    std::vector<std::string> states{"stand", "walk"};
    if (GetParam().hasWalkToSit)
        states.push_back("walk-to-sit");
    world.make(petWithStates(states));
    world.fsm->start("stand");
    for (int walk = 0; walk < 2; ++walk) {
        world.fsm->transition("walk");
        world.random.script({0.05});  // the stop check at one second
        // The two extra ticks make sure that the stop check at one second has run.
        world.tickFor(1000 + 2 * PetWorld::TICK_MS);
        ASSERT_EQ(world.fsm->currentState(), "idle") << "walk " << walk;
    }
    EXPECT_EQ(world.mood.walkStreak, GetParam().expectedStreak);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkStreakTest,
                         ::testing::Values(StreakCase{"ThroughWalkToSitStaysZero", true, 0},
                                           StreakCase{"StraightToIdleGrows", false, 2}),
                         [](const ::testing::TestParamInfo<StreakCase>& info) {
                             return info.param.name;
                         });

struct WalkChanceCase {
    const char* name;
    int streakBefore;  // grows by one as the pet comes from "walk"
    double draw;
    const char* expected;
};

class WalkChanceTest : public ::testing::TestWithParam<WalkChanceCase> {};

TEST_P(WalkChanceTest, StreakAddsToTheWalkChanceUpTo095) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk"}));
    world.fsm->start("walk");
    world.mood.walkStreak = GetParam().streakBefore;
    world.scene.badSpot = true;
    world.fsm->transition("stand");
    world.random.script({GetParam().draw});
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WalkChanceTest,
    ::testing::Values(WalkChanceCase{"StreakOfTwoWalksAt018", 1, 0.179, "walk"},
                      WalkChanceCase{"StreakOfOneStaysAt018", 0, 0.179, "stand"},
                      WalkChanceCase{"CappedAt095", 30, 0.951, "stand"}),
    [](const ::testing::TestParamInfo<WalkChanceCase>& info) { return info.param.name; });

TEST(IdleStateTest, AtASeamDecidesAtTheNextTick) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk"}));
    world.scene.badSpot = true;
    world.fsm->start("stand");
    EXPECT_EQ(world.random.drawn, 0) << "no wait drawn";
    world.random.script({0.0});
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), "walk");
    EXPECT_EQ(world.mood.restlessness, 0);
}

TEST(IdleStateTest, BuiltInPetIdlesAndLandsShowingStand) {
    PetWorld world;
    world.make(builtInPets().front());
    world.fsm->start("fall");
    EXPECT_EQ(world.animationKey(), "fall-Pomi");
    world.fsm->onLanded();
    EXPECT_EQ(world.fsm->currentState(), "stand");
    EXPECT_EQ(world.animationKey(), "stand-Pomi");
    // Goes through several calm states in a row and ends on "sit", so the check afterwards also
    // shows that "idle" brings the standing picture back.
    for (const char* calm : {"walk", "idle", "walk", "greet", "walk", "sit"})
        world.fsm->transition(calm);
    EXPECT_EQ(world.animationKey(), "sit-Pomi") << "sit shows its own picture";
    world.fsm->transition("idle");
    EXPECT_EQ(world.animationKey(), "stand-Pomi");
    world.fsm->transition("greet");
    EXPECT_EQ(world.animationKey(), "stand-Pomi");
}

TEST(IdleStateTest, IdlingKeepsThePetStillAndWeightless) {
    PetWorld world;
    world.make(petWithStates({"fall", "stand"}));
    world.fsm->start("fall");
    // Moves the body both sideways and down, then enters "stand" without onLanded, so it is
    // entering the state itself that must stop the pet and switch gravity off.
    world.body().setVelocity({30, 400});
    world.fsm->transition("stand");
    EXPECT_EQ(world.body().velocity(), (engine2d::Vec2{0, 0}));
    EXPECT_FALSE(world.body().allowGravity());
    EXPECT_EQ(world.pet->direction, Direction::UNKNOWN);
}

}  // namespace
}  // namespace pomi::engine
