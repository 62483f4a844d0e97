/*
 * Runs the pets scene on a rig with a recording host and input, and watches what frames and
 * settings events do to pets, floors, polling and listeners. Tests start the scene, usually let
 * the pet land, then send a change as JSON through the host, the way a settings window would.
 * Effects are read back from the sprite, the state machine's context and the rig's counters.
 * Behaviour advances in ticks that are longer than a frame, so some tests count frames and others
 * ticks.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneRig.h"
#include "engine/host/AppEvent.h"
#include "engine/host/DispatchType.h"
#include "engine/scene/SceneConstants.h"

namespace pomi::engine {
namespace {

using testing::desktopOf;
using testing::monitor;
using testing::SceneRig;
using testing::testPet;

const std::string kSettingsEvent = appEventText(AppEvent::SettingWindowToPetOverlay);
// The panel takes 40 of the 1080 units, which puts the floor at 1040 in the tests below.
const VirtualDesktop kOneMonitor = desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)});

class PetsTest : public ::testing::Test {
protected:
    void start(SceneSettings settings = {}, VirtualDesktop desktop = kOneMonitor) {
        // Pictures are registered before the scene starts and asks for them.
        rig.addPicturesOf(testPet());
        rig.start(std::move(desktop), std::move(settings), {testPet()});
    }
    void land() {
        // Gives up quietly after 600 frames; a pet still in the air shows up in the checks that
        // follow.
        for (int i = 0; i < 600 && (rig.state() == "fall" || rig.state() == "jump"); ++i)
            rig.frames(1);
    }
    // Frames up to and including the next behaviour tick.
    void runTick() {
        // Runs at least one frame, so a call made right after a tick goes on to the next tick
        // instead of returning at once. The counter reads exactly 0 after a tick because the time
        // left over is dropped.
        do {
            rig.frames(1);
        } while (rig.scene->msSinceBehaviourTick() != 0);
    }
    // Takes the type as plain text so that a test can also send one that no DispatchType stands
    // for.
    void sendText(const std::string& type, Json value) {
        rig.host.send(kSettingsEvent, Json{{"message", "Hey, re-render pets! :)"},
                                           {"dispatchType", type},
                                           {"value", std::move(value)}});
    }
    void sendChange(DispatchType type, Json value) {
        sendText(std::string(dispatchTypeValue(type)), std::move(value));
    }

    SceneRig rig;
};

TEST_F(PetsTest, ANewPetDropsInNearTheTopAndStandsOnTheFloorAboveThePanel) {
    start();
    EXPECT_EQ(rig.state(), "fall");
    EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, 64)
        << "the frame height of the image-per-frame form";
    EXPECT_EQ(rig.input.pets.size(), 1u);
    EXPECT_EQ(rig.input.clickThroughOn, 1);
    EXPECT_EQ(rig.host.log.infos, std::vector<std::string>{"Pets scene loaded"});

    land();
    EXPECT_EQ(rig.state(), "stand") << "the rest state of a pet without \"idle\"";
    EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, 1040);
    EXPECT_EQ(rig.pet().currentMonitorLabel, "main");
}

TEST_F(PetsTest, PetsAreBornBetween100AndWidthMinus100EvenOnACanvasOfWidthZero) {
    // Many seeds, because a single draw could land inside the range by luck. The upper bound comes
    // from the monitor, 1920 - 100 = 1820, and not from the canvas of width 0.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        SceneRig local(seed);
        local.addPicturesOf(testPet());
        local.start(kOneMonitor, {}, {testPet()}, {0, 0});
        const double x = local.scene->pets().at(0)->sprite.position().x;
        SCOPED_TRACE(seed);
        EXPECT_GE(x, 100);
        EXPECT_LE(x, 1820);
        EXPECT_EQ(x, std::floor(x));
    }
}

TEST_F(PetsTest, TwoFramesOf25MsRunOneTickAtTheSecondAndDropTheRest) {
    start();
    const int pollsBefore = rig.input.polls;
    // A tick is due every 1000/24, about 41.7 ms. The first 25 ms fall short of it; the second
    // make 50, which runs one tick, and the 8.3 ms left over are dropped, not carried on.
    rig.scene->update(*rig.engine, 0, 25);
    EXPECT_DOUBLE_EQ(rig.scene->msSinceBehaviourTick(), 25);
    EXPECT_EQ(rig.input.polls, pollsBefore);
    rig.scene->update(*rig.engine, 25, 25);
    EXPECT_DOUBLE_EQ(rig.scene->msSinceBehaviourTick(), 0);
    EXPECT_EQ(rig.input.polls, pollsBefore + 1) << "the cursor is polled at each behaviour tick";
}

TEST_F(PetsTest, WithoutPetsTheSceneSaysSoAndRunsEmpty) {
    rig.start(kOneMonitor, {}, {});
    EXPECT_EQ(rig.host.consoleLines.lines,
              std::vector<std::string>{"error: NO SPRITE CONFIG FOUND"});
    EXPECT_TRUE(rig.scene->pets().empty());
    // Frames must also run with no pet to update.
    rig.seconds(1);
}

TEST_F(PetsTest, AddPetReplacesThePetOnScreenWithOneDroppingInFromTheTop) {
    start();
    land();
    // Kept only to compare addresses; the old sprite is not read through it after the replacement.
    const engine2d::Sprite* old = &rig.pet().sprite;
    PetDefinition other = testPet("Other");
    rig.addPicturesOf(other);
    sendChange(DispatchType::AddPet, Json::parse(R"({"name":"Other","id":"Other",
        "useIndividualFrames":true,"states":{"fall":{"frames":["/Other/fall/0.png"]},
        "stand":{"frames":["/Other/stand/0.png"]}}})"));
    ASSERT_EQ(rig.scene->pets().size(), 1u);
    EXPECT_NE(&rig.pet().sprite, old);
    EXPECT_EQ(rig.pet().id, "Other");
    EXPECT_EQ(rig.state(), "fall");
    EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, 64);
    // Loading is finished before the frame, so the sprite count is taken from a settled scene.
    rig.engine->loader().finish();
    rig.frames(1);
    EXPECT_EQ(rig.engine->sprites().size(), 1u) << "the old sprite is gone";
}

TEST_F(PetsTest, RemovePetDropsThePetsWithThatId) {
    start();
    // An id that no pet has removes nothing.
    sendChange(DispatchType::RemovePet, "Nobody");
    EXPECT_EQ(rig.scene->pets().size(), 1u);
    sendChange(DispatchType::RemovePet, "Testy");
    EXPECT_TRUE(rig.scene->pets().empty());
    // The input side must let go of the pet as well, or it would keep an entry for one that no
    // longer exists.
    EXPECT_TRUE(rig.input.pets.empty());
    rig.seconds(0.2);
}

TEST_F(PetsTest, PetScaleChangesShowOnlyWhileOverridingIsOn) {
    start(testing::settingsWith([](SceneSettings& s) { s.allowOverridePetScale = false; }));
    land();
    rig.frames(3);
    // The pet's own scale, which holds as long as overriding is off.
    EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, 0.6);

    sendChange(DispatchType::ChangePetScale, 1.5);
    EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, 0.6) << "stored, not shown";
    sendChange(DispatchType::OverridePetScale, true);
    // The 1.5 sent earlier appears without being sent again.
    EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, 1.5);
    // The state machine holds a base scale of its own, which has to follow the sprite's.
    EXPECT_DOUBLE_EQ(rig.fsm().context().baseScale, 1.5);
    sendChange(DispatchType::ChangePetScale, 2.0);
    EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, 2.0);
}

TEST_F(PetsTest, ASettingsEventOfTheWrongShapeChangesNothingAndSaysWhy) {
    start();
    const double scale = rig.pet().sprite.scale().y;
    // Text, zero, a negative number and a huge one: each is refused by itself and leaves exactly
    // one console line.
    for (const Json& value : {Json("big"), Json(0), Json(-1), Json(1e9)}) {
        SCOPED_TRACE("scale " + value.dump());
        const std::size_t linesBefore = rig.host.consoleLines.lines.size();
        sendChange(DispatchType::ChangePetScale, value);
        EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, scale);
        EXPECT_EQ(rig.host.consoleLines.lines.size(), linesBefore + 1) << "one line says why";
    }
    const std::size_t linesBefore = rig.host.consoleLines.lines.size();
    sendChange(DispatchType::ChangeAppTheme, "light");
    rig.host.send(kSettingsEvent, Json("not an object"));
    sendText("Change nothing", true);
    EXPECT_DOUBLE_EQ(rig.pet().sprite.scale().y, scale);
    EXPECT_EQ(rig.host.consoleLines.lines.size(), linesBefore)
        << "another window's change, a payload that is no object and an unknown type pass quietly";
}

TEST_F(PetsTest, SwitchingClimbingOffSendsThePetToIdleWhereItIs) {
    start(testing::settingsWith([](SceneSettings& s) { s.allowPetClimbing = true; }));
    land();
    EXPECT_TRUE(rig.fsm().context().allowClimbing);
    const engine2d::Vec2 where = rig.pet().sprite.position();
    sendChange(DispatchType::SwitchAllowPetClimbing, false);
    EXPECT_FALSE(rig.fsm().context().allowClimbing);
    // Landing brought this pet to "stand", but the switch goes to "idle" by name.
    EXPECT_EQ(rig.state(), "idle");
    // Compared before any frame runs, so the change of state alone must not move the pet.
    EXPECT_EQ(rig.pet().sprite.position(), where);
}

TEST_F(PetsTest, StandingAboveTheTaskbarMovesTheFloorToTheMonitorsBottom) {
    start();
    land();
    sendChange(DispatchType::SwitchPetAboveTaskbar, true);
    EXPECT_DOUBLE_EQ(rig.scene->floors().getMonitorFloor(rig.scene->floors().desktop().monitors[0]),
                     1080);
    EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, 1040)
        << "it keeps its height until it next falls";

    // 1075 lies between the two floors: allowed while the floor is 1080, but 35 units too low once
    // the panel's 40 count again.
    rig.pet().sprite.setPosition({rig.pet().sprite.position().x, 1075});
    sendChange(DispatchType::SwitchPetAboveTaskbar, false);
    EXPECT_EQ(rig.state(), "idle");
    rig.frames(1);
    EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, 1040)
        << "lifted onto the new floor by the bounds rule";
}

// A 1280 x 1024 monitor left of a 1920 x 1080 one: floors 984 and 1040. The test pet is
// 38.4 units wide, so dropped within 19.2 of the seam it lands on the higher floor strip.
TEST_F(PetsTest, APetLandingAcrossASeamStandsOnTheFloorOfTheMonitorUnderItsFeet) {
    // All three drops overlap the left monitor: at 1285 the body begins at 1265.8, and at 1295 at
    // 1275.8, both left of 1280. The feet are on the main monitor in those two rows, so 1040 is
    // expected although the strip at 984 is touched first.
    const struct {
        double x;
        const char* label;
        double floor;
    } rows[] = {{1275, "left", 984}, {1285, "main", 1040}, {1295, "main", 1040}};
    for (const auto& row : rows) {
        SceneRig local;
        local.addPicturesOf(testPet());
        local.start(desktopOf({monitor("left", 0, 0, 1280, 1024),
                               monitor("main", 1280, 0, 1920, 1080, 40, 1, true)}),
                    {}, {testPet()});
        // The first pet is born at a random x, so it is replaced by one dropped exactly where the
        // row says.
        local.scene->removePet(local.pet().id);
        local.scene->addPetAtPosition(testPet(), row.x, 64);
        SCOPED_TRACE(row.x);
        for (int i = 0; i < 600 && (local.state() == "fall" || local.state() == "jump"); ++i)
            local.frames(1);
        // One more frame after landing, in which the pet can move from the strip it touched to the
        // floor under its feet.
        local.frames(1);
        EXPECT_EQ(local.pet().currentMonitorLabel, row.label);
        EXPECT_DOUBLE_EQ(local.pet().sprite.position().y, row.floor);
        local.seconds(20);
        const engine2d::Vec2 at = local.pet().sprite.position();
        // The pet may have changed monitors by now, so the floor is looked up from where it stands
        // and not taken from the row.
        const DesktopMonitor* under = local.scene->floors().getMonitorAtCanvasPos(at.x, at.y);
        ASSERT_NE(under, nullptr);
        EXPECT_DOUBLE_EQ(at.y, local.scene->floors().getMonitorFloor(*under))
            << "still on a floor after 20 s of its own life, at x " << at.x;
    }
}

TEST_F(PetsTest, InteractionOffSwitchesClickThroughOn) {
    start();
    const int before = rig.input.clickThroughOn;
    sendChange(DispatchType::SwitchAllowPetInteraction, false);
    EXPECT_FALSE(rig.scene->settings().allowPetInteraction);
    EXPECT_EQ(rig.input.clickThroughOn, before + 1);
    // A second spans many ticks, each of which would poll the cursor if interaction were still on.
    const int polls = rig.input.polls;
    rig.seconds(1);
    EXPECT_EQ(rig.input.polls, polls) << "no polling without interaction";
}

// Put off while the cursor is sure to rest: tick i comes in kUntilTick + (i - 1) ticks.
TEST_F(PetsTest, TicksOfASleepingPetArePutOffOnlyWhileTheCursorIsSureToRest) {
    start();
    land();
    rig.fsm().transition("sleep");
    // Begins the count right after a tick.
    runTick();
    // As the overlay runs them: ticks every third frame of a 60 Hz display, the next in 50 ms.
    constexpr double kUntilTick = 50, kBetweenTicks = 50;
    struct Case {
        double restsBeyondTick;
        std::int64_t ticks;
    };
    // Ticks are due at 50, 100, 150 ms and so on, and count only while the cursor rests strictly
    // longer. A surplus of 0 ends at 50 and gives none; 50 ends at 100 and still gives one; 70
    // ends at 120 and gives two. A surplus of 1000 would cover twenty, so there the cap decides.
    for (const Case c : {Case{-10, 0}, Case{0, 0}, Case{1, 1}, Case{50, 1}, Case{70, 2},
                         Case{1000, Pets::kMaxTicksWithoutEffect}}) {
        rig.input.msUnchanged = kUntilTick + c.restsBeyondTick;
        EXPECT_EQ(rig.scene->ticksWithoutEffect(kUntilTick, kBetweenTicks), c.ticks)
            << c.restsBeyondTick;
    }
    // The cursor still rests for as long as in the last row, so the 0 comes from the walking
    // alone.
    rig.fsm().transition("walk");
    EXPECT_EQ(rig.scene->ticksWithoutEffect(kUntilTick, kBetweenTicks), 0) << "a pet on its way";
}

// Ticks told to change nothing and run late, together, wake the pet on the same tick as
// one by one: the count is exact up to the tick that ends the sleep.
TEST_F(PetsTest, TicksOfASleepingPetThatOnlyCountTimeAreToldExactly) {
    // Without interaction the cursor sets no limit, which leaves the sleep timer and the cap to
    // decide the count.
    start(testing::settingsWith([](SceneSettings& s) { s.allowPetInteraction = false; }));
    land();
    rig.fsm().transition("sleep");
    // Twenty minutes make about 28,800 ticks. All but the last ten or so are run without
    // questions, as only the end of the sleep is of interest.
    const auto ticksAsleep = static_cast<long>(std::ceil(20 * 60 * 1000 / UPDATE_DELAY));
    for (long tick = 0; tick < ticksAsleep - 10; ++tick)
        runTick();
    ASSERT_EQ(rig.state(), "sleep");
    std::vector<std::int64_t> told;
    std::size_t wokeAt = 0;
    // The limit of 20 ends the loop even if the pet never wakes; the assertion after it then
    // fails.
    while (rig.state() == "sleep" && told.size() < 20) {
        // Asked before the tick runs, so the answer covers that tick and those after it.
        told.push_back(rig.scene->ticksWithoutEffect(50, 50));
        runTick();
        wokeAt = told.size() - 1;
    }
    ASSERT_NE(rig.state(), "sleep");
    for (std::size_t tick = 0; tick <= wokeAt; ++tick) {
        // If the tick with index 9 ends the sleep, the answer before it must be 0, before index 8
        // it must be 1, and before index 0 it must be 9 or the cap, whichever is smaller.
        EXPECT_EQ(told[tick], std::min<std::int64_t>(Pets::kMaxTicksWithoutEffect,
                                                     static_cast<std::int64_t>(wokeAt - tick)))
            << "tick " << tick << " of the last " << told.size();
    }
}

TEST_F(PetsTest, WalkSpeedMultipliersAreLaidOverThePetsOwn) {
    start(testing::settingsWith([](SceneSettings& s) {
        s.monitorWalkSpeedMultipliers = {{"main", 2}};
    }));
    EXPECT_EQ(rig.fsm().context().behavior.monitorWalkSpeedMultipliers.at("main"), 2);
    // Written straight into the context to stand for a multiplier of the pet's own, which the
    // event does not mention.
    rig.fsm().context().behavior.monitorWalkSpeedMultipliers["other"] = 3;
    sendChange(DispatchType::ChangeMonitorWalkSpeedMultipliers,
               Json{{"main", 0.5}, {"overlay_0", 1.5}});
    const auto& multipliers = rig.fsm().context().behavior.monitorWalkSpeedMultipliers;
    EXPECT_EQ(multipliers.at("main"), 0.5);
    EXPECT_EQ(multipliers.at("overlay_0"), 1.5);
    EXPECT_EQ(multipliers.at("other"), 3) << "labels the event does not name keep their values";
}

TEST_F(PetsTest, TearingTheSceneDownStopsListeningToSettings) {
    start();
    EXPECT_EQ(rig.host.listenerCount(kSettingsEvent), 1u);
    rig.scene.reset();
    // A listener left behind would let the host call into a scene that has been destroyed.
    EXPECT_EQ(rig.host.listenerCount(kSettingsEvent), 0u);
}

}  // namespace
}  // namespace pomi::engine
