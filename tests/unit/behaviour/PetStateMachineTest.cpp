/*
 * Checks the rules of the state machine itself: which state it starts in, what a transition does
 * on exit and entry, how unknown names are handled, and how it reacts when an animation ends. The
 * tests drive a PetWorld and look at side effects such as the number of random draws, the walk
 * streak, the console lines and whether the body is enabled. The last table calls
 * chooseRestState() directly on a bare Pet, with no machine involved.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "behaviour/PetWorld.h"
#include "engine/behaviour/RestState.h"

namespace pomi::engine {
namespace {

using testing::petWithStates;
using testing::PetWorld;

// One row for a transition to a name the machine does not know.
struct FallbackCase {
    const char* name;
    std::vector<std::string> states;  // the pet's, in definition order
    const char* expectedState;
    const char* expectedWarning;
};

class FallbackTest : public ::testing::TestWithParam<FallbackCase> {};

TEST_P(FallbackTest, UnknownStateFallsBackOrStays) {
    PetWorld world;
    world.make(petWithStates(GetParam().states));
    world.fsm->start("walk");
    world.fsm->transition("dance");
    EXPECT_EQ(world.fsm->currentState(), GetParam().expectedState);
    // Compares the whole console, so the unknown state must give exactly one line and the start
    // before it none.
    EXPECT_EQ(world.console.lines,
              std::vector<std::string>{"warn: " + std::string(GetParam().expectedWarning)});
}

// The pet's states are tried in definition order: "fall", "jump" and "bounce" are passed over and
// "sit" wins over the later "walk". When nothing is left, the pet stays in its current state, here
// "walk", which it does not even list itself.
INSTANTIATE_TEST_SUITE_P(
    Cases, FallbackTest,
    ::testing::Values(FallbackCase{"FirstRegisteredStateThatIsNotAirborne",
                                   {"fall", "jump", "bounce", "sit", "walk"},
                                   "sit",
                                   R"(FSM: unknown state "dance", falling back to "sit")"},
                      FallbackCase{"NoFallbackStays",
                                   {"fall", "jump", "bounce"},
                                   "walk",
                                   R"(FSM: no valid fallback from "dance")"}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

TEST(PetStateMachineTest, TransitionToTheCurrentStateDoesNothing) {
    PetWorld world;
    world.make(petWithStates({"walk", "sit"}));
    world.fsm->start("walk");
    world.fsm->transition("sit");
    world.tick();
    // Entering "sit" draws a waiting time and raises the walk streak. The counts taken here show
    // whether a second entry happens.
    const int draws = world.random.drawn;

    // Parameters make no difference: asking for the current state is ignored, and the previous
    // state remains "walk" instead of becoming "sit".
    world.fsm->transition("sit", Json{{"any", 1}});
    EXPECT_EQ(world.fsm->currentState(), "sit");
    EXPECT_EQ(world.fsm->previousState(), "walk");
    EXPECT_EQ(world.random.drawn, draws) << "no enter: no new wait was drawn";
    EXPECT_EQ(world.mood.walkStreak, 1) << "no enter: the streak did not grow again";
}

TEST(PetStateMachineTest, TransitionExitsEntersAndRemembersWhereItCameFrom) {
    PetWorld world;
    world.make(petWithStates({"walk", "climb", "drag"}));
    world.fsm->start("climb");
    EXPECT_EQ(world.fsm->previousState(), "") << "start has no previous state";
    world.fsm->transition("drag");
    EXPECT_FALSE(world.body().enabled());
    world.fsm->transition("walk");
    EXPECT_TRUE(world.body().enabled()) << "leaving drag gives the body back";
    EXPECT_EQ(world.fsm->previousState(), "drag");
}

// One row for the starting state. Without a requested name, start() is called with no argument and
// chooses by itself.
struct StartCase {
    const char* name;
    std::vector<std::string> states;
    std::optional<std::string> requested;
    const char* expected;
};

class StartTest : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartTest, StartsInTheRightState) {
    PetWorld world;
    world.make(petWithStates(GetParam().states));
    if (GetParam().requested) {
        world.fsm->start(*GetParam().requested);
    } else {
        world.fsm->start();
    }
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

// "fall" is taken wherever it stands in the list, otherwise the first state. A requested name only
// has to be known to the machine: "climb" is accepted although the pet has just "sit".
INSTANTIATE_TEST_SUITE_P(
    Cases, StartTest,
    ::testing::Values(StartCase{"FallWhenThePetHasIt", {"sit", "fall"}, std::nullopt, "fall"},
                      StartCase{"ElseThePetsFirstState", {"sit", "walk"}, std::nullopt, "sit"},
                      StartCase{"RegisteredNameThePetLacks", {"sit"}, "climb", "climb"}),
    [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Starting has no fallback, unlike a transition. The pet's only state is unknown to the machine,
// so start() throws and the current state stays empty.
TEST(PetStateMachineTest, UnknownStartStateThrowsWithItsName) {
    PetWorld world;
    world.make(petWithStates({"dance"}));
    try {
        world.fsm->start();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), R"(FSM: unknown start state "dance")");
    }
    EXPECT_EQ(world.fsm->currentState(), "");
}

TEST(PetStateMachineTest, LeftoverWaitOfAnEarlierStateIsHarmless) {
    // "petting" waits for its animation; the pet is dragged off before it ends. This pet
    // has no picture for dragging, so the petting animation plays on and ends while the
    // pet is dragged: the wait it left behind must not act then.
    PetWorld world;
    world.make(petWithStates({"petting", "walk", "fall"}));
    world.fsm->start("walk");
    world.fsm->transition("petting");
    world.fsm->transition("drag");
    world.tick(3);
    // These two checks make sure the situation was reached: the petting animation is still on the
    // sprite and has ended. Otherwise the last check would prove nothing.
    ASSERT_EQ(world.animationKey(), "petting-Kit");
    ASSERT_FALSE(world.sprite->animation().isPlaying()) << "the petting animation has ended";
    EXPECT_EQ(world.fsm->currentState(), "drag")
        << "the old wait does not send a dragged pet to idle";
}

TEST(PetStateMachineTest, MachineGoneBeforeTheAnimationEndsIsNotCalledBack) {
    PetWorld world;
    world.make(petWithStates({"petting", "stand"}));
    world.fsm->start("petting");
    // Both machines share one sprite, and the new one takes over its animation handler. Destroying
    // the old one afterwards must leave that handler in place, which the second half of the test
    // relies on.
    std::unique_ptr<PetStateMachine> next = world.newMachine();
    world.fsm.reset();                    // after the new one took the sprite's handler
    world.sprite->updateAnimation(1000);  // must not reach the destroyed machine

    // Only now does the new machine get a state. Its own petting then ends through the same sprite
    // and must lead to "idle".
    next->start("stand");
    next->transition("petting");
    world.sprite->updateAnimation(1000);
    EXPECT_EQ(next->currentState(), "idle") << "the new machine hears its own pet";
}

struct RestCase {
    const char* name;
    std::vector<std::string> states;
    const char* expected;
};

class ChooseRestStateTest : public ::testing::TestWithParam<RestCase> {};

TEST_P(ChooseRestStateTest, FirstCalmState) {
    engine2d::TextureStore textures;
    engine2d::Sprite sprite({0, 0}, textures.getOrMissing("none"), 0);
    Pet pet(sprite);
    pet.availableStates = GetParam().states;
    EXPECT_EQ(chooseRestState(pet), GetParam().expected);
}

// "idle", "stand" and "sit" are looked for in that order, whatever their order in the pet's list.
// After them comes the first state that is not restless, so "wave" is found behind six that are.
// If none is left the answer is "idle", even though the pet does not list it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseRestStateTest,
    ::testing::Values(RestCase{"IdleFirst", {"sit", "stand", "idle"}, "idle"},
                      RestCase{"ThenStand", {"sit", "stand"}, "stand"},
                      RestCase{"ThenSit", {"walk", "sit"}, "sit"},
                      RestCase{"ThenFirstNotRestless",
                               {"fall", "jump", "drag", "climb", "crawl", "bounce", "wave"},
                               "wave"},
                      RestCase{"ElseIdle", {"fall", "bounce"}, "idle"},
                      RestCase{"BuiltInPetStands",
                               {"stand", "walk", "sit", "greet", "crawl", "climb", "jump", "fall",
                                "drag", "sleep", "walk_to_sleep", "walk-to-sit", "petting"},
                               "stand"}),
    [](const ::testing::TestParamInfo<RestCase>& info) { return info.param.name; });

}  // namespace
}  // namespace pomi::engine
