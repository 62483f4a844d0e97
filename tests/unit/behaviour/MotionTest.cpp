/*
 * Drives a pet's state machine through walking, climbing, crawling, falling and dragging, and
 * checks the state, velocity, direction and picture that follow. A test makes a pet in a PetWorld,
 * starts a state, then ticks it or reports a wall, a landing or a drag itself. Chances are decided
 * by scripted random draws, which are used up in order, so a script has to follow the order in
 * which the states ask. The last test also steps a PhysicsWorld, to see where the pet really ends
 * up.
 */
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "behaviour/PetWorld.h"
#include "engine/BuiltInPets.h"
#include "engine/behaviour/PetState.h"
#include "engine2d/PhysicsWorld.h"

namespace pomi::engine {
namespace {

using testing::petWithStates;
using testing::PetWorld;

// Expected speeds are worked out from the engine's own default options, so a changed default moves
// the expectations along with it.
const PetStateMachineOptions kDefaults;
const double MOVE_VELOCITY = kDefaults.moveVelocity;

// A walk crosses STRIDE_PER_BODY_WIDTH of the drawn picture (its width at the default
// scale) in each cycle of its animation, and a cycle is its frames at the frame rate: the
// built-in pet, 256 wide with a walk of 20 frames, walks 256 * 0.6 * 0.31 / (20 / 24) units a
// second.
double walkSpeed(double pictureWidth, double cycleFrames, double factor = 1) {
    // For the built-in pet this is 20 / 24 = 0.833 s, in which it covers 256 * 0.6 * 0.31 = 47.6
    // units: about 57.1 units a second. A factor of 2 gives about 114.3.
    const double cycleSeconds = cycleFrames / kDefaults.frameRate;
    return pictureWidth * kDefaults.baseScale * STRIDE_PER_BODY_WIDTH * factor / cycleSeconds;
}

// Counted from the definition itself, so the expected speed follows when the walk gets more or
// fewer pictures. Without a walk the result is 0, the expected speed becomes infinite and the
// speed tests fail.
double builtInWalkFrames() {
    for (const auto& [name, state] : builtInPets().front().states) {
        if (name == "walk")
            return static_cast<double>(state.frames->size());
    }
    return 0;
}

// Changes nothing but the climbing switch, so speeds taken from kDefaults hold for these pets too.
PetStateMachineOptions climbing(bool allow) {
    PetStateMachineOptions options;
    options.allowClimbing = allow;
    return options;
}

struct SpeedCase {
    const char* name;
    const char* definition;  // JSON, or empty for the built-in pet
    int pictureWidth;
    std::optional<double> monitorScale;  // of the monitor "main"; none: no monitor
    const char* behavior;
    double expected;  // units per s
};

class WalkingSpeedTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(WalkingSpeedTest, WalksAtTheSpeedOfItsStride) {
    PetWorld world;
    // Looks at the first character of the definition: in an empty string that is the terminating
    // zero, which chooses the built-in pet.
    PetDefinition pet = *GetParam().definition
                            ? PetDefinition::fromJson(Json::parse(GetParam().definition))
                            : builtInPets().front();
    pet.behavior = Json::parse(GetParam().behavior);
    // PetWorld brings a monitor of its own, so it has to be removed first for a row without a
    // scale to run without any.
    world.scene.monitor.reset();
    if (GetParam().monitorScale) {
        world.scene.monitor = DesktopMonitor{
            .width = 1920, .height = 1080, .scale = *GetParam().monitorScale, .label = "main"};
    }
    world.make(pet, {}, GetParam().pictureWidth);
    // Starting a walk draws its direction, so the script must be in place before start.
    world.random.script({0.1});  // to the right
    world.fsm->start("walk");
    EXPECT_NEAR(world.body().velocity().x, GetParam().expected, 1e-9);
    EXPECT_EQ(world.body().velocity().y, 0);
}

// Eight pictures but no frameMax: the cycle counts as one second, not 8 / 24 s, which gives 128 *
// 0.6 * 0.31 = 23.8 units a second.
constexpr const char* SHEET_START_END =
    R"({"name":"Sheet","imageSrc":"/s.png","frameSize":128,"states":{"walk":{"start":1,"end":8}}})";
// A cycle of 12 frames lasts 12 / 24 = 0.5 s, so the same stride gives 47.6 units a second.
constexpr const char* SHEET_FRAME_MAX =
    R"({"name":"Sheet","imageSrc":"/s.png","frameSize":128,"states":{"walk":{"spriteLine":1,"frameMax":12}}})";

// The monitor's scale and the multiplier under its label both multiply the speed. A multiplier for
// another label changes nothing, and a pet without a monitor walks as it does at scale 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WalkingSpeedTest,
    ::testing::Values(
        SpeedCase{"BuiltInPetAtScale06", "", 256, 1.0, "{}", walkSpeed(256, builtInWalkFrames())},
        SpeedCase{"MultiplierTwoOnItsMonitor", "", 256, 1.0,
                  R"({"monitorWalkSpeedMultipliers":{"main":2}})",
                  walkSpeed(256, builtInWalkFrames(), 2)},
        SpeedCase{"MultiplierOfAnotherMonitor", "", 256, 1.0,
                  R"({"monitorWalkSpeedMultipliers":{"overlay_1":2}})",
                  walkSpeed(256, builtInWalkFrames())},
        SpeedCase{"MonitorScale15", "", 256, 1.5, "{}", walkSpeed(256, builtInWalkFrames(), 1.5)},
        SpeedCase{"NoMonitor", "", 256, std::nullopt, "{}", walkSpeed(256, builtInWalkFrames())},
        SpeedCase{"NullSpeedMultiplierWalksOnTheSpot", "", 256, 1.0,
                  R"({"walkSpeedMultiplier":null})", 0},
        SpeedCase{"StartEndWithoutFrameMaxCyclesInOneSecond", SHEET_START_END, 128, 1.0, "{}",
                  walkSpeed(128, kDefaults.frameRate)},
        SpeedCase{"FrameMaxCycle", SHEET_FRAME_MAX, 128, 1.0, "{}", walkSpeed(128, 12)}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(WalkTest, SpeedChangesTakeEffectAtTheNextTick) {
    PetWorld world;
    world.make(builtInPets().front());
    world.random.script({0.9});  // to the left
    world.fsm->start("walk");
    EXPECT_NEAR(world.body().velocity().x, -walkSpeed(256, builtInWalkFrames()), 1e-9);
    EXPECT_TRUE(world.sprite->mirrored());
    // Changed behind the running walk's back: the speed has to be worked out again at each tick,
    // not just on entering the state. The pet keeps its direction, so the new speed is still
    // negative.
    world.fsm->context().behavior.monitorWalkSpeedMultipliers["main"] = 2;
    world.tick();
    EXPECT_NEAR(world.body().velocity().x, -walkSpeed(256, builtInWalkFrames(), 2), 1e-9);
}

TEST(WalkTest, StopsWithChance01AtEachWholeSecond) {
    PetWorld world;
    world.make(petWithStates({"stand", "walk"}));
    world.fsm->start("walk");
    // The chance needs a draw below 0.1, so 0.1 itself misses and 0.099 hits. Scripted after
    // start, or the draw for the direction would use up the first value.
    world.random.script({0.1, 0.099});  // misses at 1 s, stops at 2 s
    // 1500 ms pass one whole second, and the 600 ms below bring the total to 2100, just past the
    // second one.
    world.tickFor(1500);
    EXPECT_EQ(world.fsm->currentState(), "walk");
    world.tickFor(600);
    EXPECT_EQ(world.fsm->currentState(), "idle");
}

struct WallCase {
    const char* name;
    bool allowClimbing;
    bool hasClimb;
    bool walkingRight;
    WallSide side;
    const char* expectedState;
    Direction expectedDirection;
    engine2d::Vec2 expectedVelocity;
    bool expectedMirrored;
};

class WalkAtWallTest : public ::testing::TestWithParam<WallCase> {};

TEST_P(WalkAtWallTest, TurnsOrClimbs) {
    const WallCase& row = GetParam();
    PetWorld world;
    std::vector<std::string> states{"stand", "walk"};
    if (row.hasClimb)
        states.push_back("climb");
    // The picture is 200 wide, the width SPEED_200 is worked out for; the two must change
    // together.
    world.make(petWithStates(states), climbing(row.allowClimbing), 200);
    world.random.script({row.walkingRight ? 0.1 : 0.9});
    world.fsm->start("walk");
    // The wall is reported by hand, so the pet's position plays no part.
    world.fsm->onHitWall(row.side);
    EXPECT_EQ(world.fsm->currentState(), row.expectedState);
    EXPECT_EQ(world.pet->direction, row.expectedDirection);
    EXPECT_NEAR(world.body().velocity().x, row.expectedVelocity.x, 1e-9);
    EXPECT_NEAR(world.body().velocity().y, row.expectedVelocity.y, 1e-9);
    EXPECT_EQ(world.sprite->mirrored(), row.expectedMirrored);
}

// One picture lasts 1 / 24 s, so the pet makes 24 strides of 200 * 0.6 * 0.31 = 37.2 units a
// second: 892.8.
const double SPEED_200 = walkSpeed(200, 1);  // a walk of one picture, 200 wide

// Climbing takes both the option and a climb state; with either one missing the pet turns round
// and keeps its speed. Upward velocity is negative. An unmirrored picture faces right, so the pet
// is mirrored when it walks left or climbs the left wall.
INSTANTIATE_TEST_SUITE_P(Cases, WalkAtWallTest,
                         ::testing::Values(WallCase{"ClimbingOffTurns",
                                                    false,
                                                    true,
                                                    true,
                                                    WallSide::Right,
                                                    "walk",
                                                    Direction::LEFT,
                                                    {-SPEED_200, 0},
                                                    true},
                                           WallCase{"NoClimbStateTurns",
                                                    true,
                                                    false,
                                                    true,
                                                    WallSide::Right,
                                                    "walk",
                                                    Direction::LEFT,
                                                    {-SPEED_200, 0},
                                                    true},
                                           WallCase{"LeftWallTurnsRight",
                                                    false,
                                                    false,
                                                    false,
                                                    WallSide::Left,
                                                    "walk",
                                                    Direction::RIGHT,
                                                    {SPEED_200, 0},
                                                    false},
                                           WallCase{"TopDoesNothing",
                                                    true,
                                                    true,
                                                    true,
                                                    WallSide::Top,
                                                    "walk",
                                                    Direction::RIGHT,
                                                    {SPEED_200, 0},
                                                    false},
                                           WallCase{"ClimbsTheRightWallFacingIt",
                                                    true,
                                                    true,
                                                    true,
                                                    WallSide::Right,
                                                    "climb",
                                                    Direction::UP,
                                                    {0, -MOVE_VELOCITY},
                                                    false},
                                           WallCase{"ClimbsTheLeftWallFacingIt",
                                                    true,
                                                    true,
                                                    false,
                                                    WallSide::Left,
                                                    "climb",
                                                    Direction::UP,
                                                    {0, -MOVE_VELOCITY},
                                                    true}),
                         [](const ::testing::TestParamInfo<WallCase>& info) {
                             // GoogleTest takes letters, digits and underscores in these names and
                             // wants them unique within the suite, so a row's name has no spaces
                             // or dots.
                             return info.param.name;
                         });

// A climber with a three-picture climb, so a frozen animation shows.
PetDefinition climber(bool hasCrawl, bool hasClimb = true) {
    Json json = Json::parse(R"({"name":"Gecko","useIndividualFrames":true,"states":{
        "stand":{"frames":["/s.png"]},"walk":{"frames":["/w.png"]},"fall":{"frames":["/f.png"]},
        "jump":{"frames":["/j.png"]}}})");
    // A state that is not wanted is left out of the definition altogether, not given an empty list
    // of pictures, since the tests are about pets that lack it.
    if (hasClimb)
        json["states"]["climb"] = {{"frames", {"/c0.png", "/c1.png", "/c2.png"}}};
    if (hasCrawl)
        json["states"]["crawl"] = {{"frames", {"/r.png"}}};
    return PetDefinition::fromJson(json);
}

struct PauseCase {
    const char* name;
    // Chooses how long the pause lasts. Both rows fit 2000 + draw * 4000 ms: 0.75 gives 5000.
    double lengthDraw;
    double expectedPauseMs;
};

class ClimbPauseTest : public ::testing::TestWithParam<PauseCase> {};

TEST_P(ClimbPauseTest, HangsStillWithTheAnimationFrozen) {
    PetWorld world;
    world.make(climber(true), climbing(true));
    world.fsm->start("climb");
    // Scripted after start, so that the tick below takes these draws and entering the climb cannot
    // use them up.
    world.random.script({0.0009, GetParam().lengthDraw, 0.9});  // pause, its length, no letting go
    world.tick();
    // Shows that the tick really asked for all three draws; otherwise the checks below might pass
    // or fail for another reason.
    ASSERT_TRUE(world.random.exhausted());
    EXPECT_EQ(world.body().velocity(), (engine2d::Vec2{0, 0}));
    EXPECT_TRUE(world.sprite->animation().isPaused());
    const std::string shownPicture = world.sprite->texture().key();
    const int draws = world.random.drawn;

    // Looks 100 ms before the pause ends, and the 200 ms further down lead to 100 ms after it: for
    // the longer row, 4900 and 5100 ms.
    world.tickFor(GetParam().expectedPauseMs - 100);
    EXPECT_EQ(world.sprite->texture().key(), shownPicture) << "frozen on its frame";
    EXPECT_EQ(world.random.drawn, draws) << "no chances taken while paused";
    EXPECT_EQ(world.body().velocity(), (engine2d::Vec2{0, 0}));

    world.tickFor(200);
    EXPECT_FALSE(world.sprite->animation().isPaused());
    // The pause set the velocity to zero, so the climb has to set its upward speed again when it
    // goes on.
    EXPECT_EQ(world.body().velocity(), (engine2d::Vec2{0, -MOVE_VELOCITY}));
    EXPECT_EQ(world.fsm->currentState(), "climb");
}

INSTANTIATE_TEST_SUITE_P(Cases, ClimbPauseTest,
                         ::testing::Values(PauseCase{"Shortest", 0, 2000},
                                           PauseCase{"Longer", 0.75, 5000}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             return info.param.name;
                         });

TEST(ClimbTest, WithoutClimbPicturesHoldsTheWalkFrameItShowed) {
    Json json = Json::parse(R"({"name":"Mole","useIndividualFrames":true,"states":{
        "stand":{"frames":["/s.png"]},"walk":{"frames":["/w0.png","/w1.png","/w2.png"]},
        "fall":{"frames":["/f.png"]}}})");
    PetWorld world;
    world.make(PetDefinition::fromJson(json), climbing(true));
    world.fsm->start("walk");
    // The rest value answers draws that no script covers.
    world.random.rest = 0.5;  // neither stops nor turns
    world.tick();
    const std::string walkFrame = world.sprite->texture().key();
    // The walk must have left its first picture. Were it still on frame 0, a climb that started
    // the walk over would look the same as one that holds the frame.
    ASSERT_EQ(walkFrame, "Mole-walk-1");
    world.fsm->transition("climb", Json{{"wall", "right"}});
    // Far above the chances to pause or let go, so the pet is still climbing after ten ticks.
    world.random.rest = 0.99;
    world.tick(10);
    EXPECT_EQ(world.fsm->currentState(), "climb");
    EXPECT_EQ(world.sprite->texture().key(), walkFrame) << "the walk went on cycling";
}

TEST(ClimbTest, LeavingDuringAPauseUnfreezesTheAnimation) {
    PetWorld world;
    world.make(climber(true), climbing(true));
    world.fsm->start("climb");
    // A length draw of 0.5 lies between the two rows of ClimbPauseTest, so the pause lasts well
    // over 2 s and is still running when the pet leaves the climb.
    world.random.script({0.0009, 0.5, 0.9});
    world.tick();
    world.fsm->transition("idle");  // climbing switched off
    // The frozen flag belongs to the sprite's animation, which outlives the climb. If leaving did
    // not clear it, the next state would stand still on one picture.
    EXPECT_FALSE(world.sprite->animation().isPaused());
}

struct LetGoCase {
    const char* name;
    const char* state;
    // Used up in the order the state asks. A climb first draws for a pause, then for its length if
    // it pauses, then for letting go; a crawl's first draw is already the one for letting go.
    std::vector<double> draws;
    const char* expected;
};

class LetGoTest : public ::testing::TestWithParam<LetGoCase> {};

TEST_P(LetGoTest, LetsGoByChance) {
    PetWorld world;
    world.make(climber(true), climbing(true));
    world.fsm->start(GetParam().state);
    world.random.script(GetParam().draws);
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
}

// The limits are exclusive: 0.00049 lets go of a wall and 0.0005 still holds, as do 0.00079 and
// 0.0008 for a crawl. A pause that begins in a tick does not spare the pet that tick's draw for
// letting go.
INSTANTIATE_TEST_SUITE_P(
    Cases, LetGoTest,
    ::testing::Values(LetGoCase{"ClimbLetsGoBelow00005", "climb", {0.9, 0.00049}, "jump"},
                      LetGoCase{"ClimbHoldsAt00005", "climb", {0.9, 0.0005}, "climb"},
                      LetGoCase{
                          "ClimbPausesAndLetsGoInOneTick", "climb", {0.0009, 0.5, 0.0001}, "jump"},
                      LetGoCase{"CrawlLetsGoBelow00008", "crawl", {0.00079}, "jump"},
                      LetGoCase{"CrawlHoldsAt00008", "crawl", {0.0008}, "crawl"}),
    [](const ::testing::TestParamInfo<LetGoCase>& info) { return info.param.name; });

struct TopCase {
    const char* name;
    bool hasCrawl;
    const char* wall;
    const char* expectedState;
    Direction expectedDirection;
    engine2d::Vec2 expectedVelocity;
    bool expectedMirrored;
};

class ClimbAtTheTopTest : public ::testing::TestWithParam<TopCase> {};

TEST_P(ClimbAtTheTopTest, CrawlsAwayFromItsWallOrLetsGo) {
    PetWorld world;
    world.make(climber(GetParam().hasCrawl), climbing(true));
    world.fsm->start("stand");
    // Entered by a transition and not by start, because the transition can carry the wall the pet
    // climbs.
    world.fsm->transition("climb", Json{{"wall", GetParam().wall}});
    EXPECT_EQ(world.sprite->mirrored(), std::string(GetParam().wall) == "left") << "faces its wall";
    world.fsm->onHitWall(WallSide::Left);
    EXPECT_EQ(world.fsm->currentState(), "climb") << "side walls mean nothing to a climber";
    // With the velocity at zero, whatever is found below was set by the state that follows, not
    // left over from the climb.
    world.body().setVelocity({0, 0});  // the bounds rule stopped it at the top
    world.fsm->onHitWall(WallSide::Top);
    EXPECT_EQ(world.fsm->currentState(), GetParam().expectedState);
    EXPECT_EQ(world.pet->direction, GetParam().expectedDirection);
    EXPECT_EQ(world.body().velocity(), GetParam().expectedVelocity);
    EXPECT_EQ(world.sprite->mirrored(), GetParam().expectedMirrored);
}

// A crawl heads away from the wall that was climbed, and half its speed points upwards, into the
// edge it crawls along. Without a crawl state the pet lets go with no push of its own and stays
// mirrored as it was on the left wall.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClimbAtTheTopTest,
    ::testing::Values(
        TopCase{"FromTheLeftWallCrawlsRight",
                true,
                "left",
                "crawl",
                Direction::UPSIDERIGHT,
                {MOVE_VELOCITY, -MOVE_VELOCITY / 2},
                false},
        TopCase{"FromTheRightWallCrawlsLeft",
                true,
                "right",
                "crawl",
                Direction::UPSIDELEFT,
                {-MOVE_VELOCITY, -MOVE_VELOCITY / 2},
                true},
        TopCase{"WithoutCrawlLetsGo", false, "left", "jump", Direction::DOWN, {0, 0}, true}),
    [](const ::testing::TestParamInfo<TopCase>& info) { return info.param.name; });

TEST(CrawlTest, ClimbsTheFarWallAndCrawlsBackFromTheTop) {
    PetWorld world;
    world.make(climber(true), climbing(true));
    world.fsm->start("stand");
    // Coming from the left wall, the pet crawls to the right, so the right wall is the far one.
    world.fsm->transition("crawl", Json{{"fromWall", "left"}});
    world.fsm->onHitWall(WallSide::Top);
    EXPECT_EQ(world.fsm->currentState(), "crawl") << "the top edge is where it crawls";
    world.fsm->onHitWall(WallSide::Right);
    EXPECT_EQ(world.fsm->currentState(), "climb");
    // The test names no wall for this climb: the crawl has to pass on the side it ran into, or the
    // pet might face away from the wall.
    EXPECT_FALSE(world.sprite->mirrored()) << "faces the right wall";
    world.fsm->onHitWall(WallSide::Top);
    EXPECT_EQ(world.fsm->currentState(), "crawl");
    // The climb remembers that it is on the right wall, so this second crawl goes left.
    EXPECT_EQ(world.pet->direction, Direction::UPSIDELEFT);
}

TEST(CrawlTest, WithoutClimbLetsGoAtTheFarWall) {
    PetWorld world;
    // Climbing is allowed by the options here, but the pet has no climb state, and that alone
    // makes it let go.
    world.make(climber(true, false), climbing(true));
    world.fsm->start("crawl");
    world.fsm->onHitWall(WallSide::Right);
    EXPECT_EQ(world.fsm->currentState(), "jump");
}

struct AirborneCase {
    const char* name;
    std::vector<std::string> states;
    const char* state;
    // Negative is upwards, in units a second.
    double velocityY;
    const char* expected;
};

class AirborneTest : public ::testing::TestWithParam<AirborneCase> {};

TEST_P(AirborneTest, RisingJumpsAndSinkingFalls) {
    PetWorld world;
    world.make(petWithStates(GetParam().states));
    world.fsm->start(GetParam().state);
    EXPECT_TRUE(world.body().allowGravity());
    EXPECT_EQ(world.pet->direction, Direction::DOWN);
    // Set by hand, as no physics step runs in this test.
    world.body().setVelocityY(GetParam().velocityY);
    world.tick();
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
    EXPECT_EQ(world.body().velocity().y, GetParam().velocityY) << "velocity is physics' business";
}

// A fall turns into a jump above 20 upwards and a jump into a fall above 50 downwards, both
// exclusive. Between -20 and 50 either state stays as it is, so a pet near the top of its arc does
// not flicker between the two. Without the other state it keeps the one it has.
INSTANTIATE_TEST_SUITE_P(
    Cases, AirborneTest,
    ::testing::Values(AirborneCase{"FallRisingAt20", {"fall", "jump"}, "fall", -20, "fall"},
                      AirborneCase{"FallRisingFaster", {"fall", "jump"}, "fall", -20.5, "jump"},
                      AirborneCase{"FallWithoutJump", {"fall"}, "fall", -300, "fall"},
                      AirborneCase{"JumpSinkingAt50", {"fall", "jump"}, "jump", 50, "jump"},
                      AirborneCase{"JumpSinkingFaster", {"fall", "jump"}, "jump", 50.5, "fall"},
                      AirborneCase{"JumpWithoutFall", {"jump"}, "jump", 300, "jump"}),
    [](const ::testing::TestParamInfo<AirborneCase>& info) { return info.param.name; });

TEST(AirborneTest, JumpShowsTheFallPictureAndBothLandIntoTheRestState) {
    PetWorld world;
    world.make(builtInPets().front());
    world.fsm->start("jump");
    // The built-in pet shows its fall animation for a jump, so the key names fall although the
    // state is jump.
    EXPECT_EQ(world.animationKey(), "fall-Pomi");
    world.fsm->onLanded();
    EXPECT_EQ(world.fsm->currentState(), "stand");
    world.fsm->transition("fall");
    world.fsm->onLanded();
    EXPECT_EQ(world.fsm->currentState(), "stand");
}

struct ReleaseCase {
    const char* name;
    double velocityY;
    const char* expected;
};

class ReleaseTest : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseTest, FlickedUpJumpsOtherwiseFalls) {
    PetWorld world;
    world.make(builtInPets().front());
    world.fsm->start("stand");
    world.fsm->onDragStart(false);
    EXPECT_EQ(world.fsm->currentState(), "stand") << "a press alone changes nothing yet";
    world.fsm->onDragStart();
    ASSERT_EQ(world.fsm->currentState(), "drag");
    // While dragged the body is switched off, so physics does not pull the pet away from the
    // pointer. The release has to switch it on again, which is checked below.
    EXPECT_FALSE(world.body().enabled());
    EXPECT_EQ(world.pet->direction, Direction::UNKNOWN);
    EXPECT_EQ(world.animationKey(), "drag-Pomi");

    // The first value is the same in each row, so the outcome depends on the vertical speed alone.
    world.fsm->onDragEnd(150, GetParam().velocityY);
    EXPECT_EQ(world.fsm->currentState(), GetParam().expected);
    EXPECT_TRUE(world.body().enabled());
    EXPECT_TRUE(world.body().allowGravity());
}

// The limit is the one between fall and jump: exactly -20 still falls and -20.5 jumps, so a
// released pet does not change state again at its first tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReleaseTest,
    ::testing::Values(ReleaseCase{"FlickedUp", -20.5, "jump"}, ReleaseCase{"GentlyUp", -20, "fall"},
                      ReleaseCase{"Dropped", 0, "fall"}, ReleaseCase{"ThrownDown", 300, "fall"}),
    [](const ::testing::TestParamInfo<ReleaseCase>& info) { return info.param.name; });

TEST(PettingTest, PetClickedWhileFallingStaysAtItsHeight) {
    PetWorld world;
    world.make(petWithStates({"fall", "stand", "walk", "petting"}));
    engine2d::PhysicsWorld physics;
    // Views the world's own sprite pointer as a list of one, without taking ownership. The pet
    // must already be made, and the world must outlive the span.
    const std::span<const std::unique_ptr<engine2d::Sprite>> sprites(&world.sprite, 1);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            physics.step(sprites);
            // One tick of the state machine for every three physics steps. The count starts again
            // with each call, so the calls pass multiples of three: 30 steps are 10 ticks, 6 are
            // 2.
            if (i % 3 == 2)
                world.tick();
        }
    };

    world.fsm->start("fall");
    run(30);
    const double fallen = world.sprite->position().y;
    // Without this check a pet that never moved would also pass the comparison of heights at the
    // end.
    EXPECT_GT(fallen, 1000) << "it was falling";

    // Leaves the fall without a landing, so nothing but the change of state can end the gravity
    // and the downward speed.
    world.fsm->transition("petting");
    run(6);  // the stroke ends; the pet idles
    EXPECT_EQ(world.fsm->currentState(), "idle");
    world.fsm->transition("walk");
    run(60);
    // Compared exactly: any gravity or downward speed left over from the fall would show after 66
    // more steps.
    EXPECT_EQ(world.sprite->position().y, fallen);
    EXPECT_FALSE(world.body().allowGravity());
    // The body still takes part in physics, so the height is not kept merely by switching it off.
    EXPECT_TRUE(world.body().enabled());
}

}  // namespace
}  // namespace pomi::engine
