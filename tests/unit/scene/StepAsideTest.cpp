/*
 * Drives a scene through a scripted host and checks which pets can be seen while full-screen
 * windows cover monitors. A test calls start() first, which leaves one pet on main and one on
 * overlay_0; onMain() and onOther() can be used after that. Covered monitors and setting changes
 * reach the scene as host events, and the result is read from the sprites' visibility and position
 * and from the host's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneRig.h"

namespace pomi::engine {
namespace {

using testing::desktopOf;
using testing::monitor;
using testing::SceneRig;
using testing::testPet;

// Two monitors with a gap between them (so no pet walks from one onto the other), a pet
// standing on each.
class StepAsideTest : public ::testing::Test {
protected:
    // The pet the scene starts with is replaced by two at chosen places: x 900 lies on main, which
    // spans 0 to 1920, and x 2500 on overlay_0, which spans 2000 to 3280. A failed ASSERT in here
    // ends this helper, not the test that called it.
    void start(SceneSettings settings = {}) {
        rig.addPicturesOf(testPet());
        rig.start(desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true),
                             monitor("overlay_0", 2000, 0, 1280, 1024)}),
                  settings, {testPet()});
        rig.scene->removePet(rig.pet().id);
        rig.scene->addPetAtPosition(testPet(), 900, 64);
        rig.scene->addPetAtPosition(testPet(), 2500, 64);
        for (int i = 0; i < 300; ++i)
            rig.frames(1);
        ASSERT_EQ(onMain().currentMonitorLabel, "main");
        ASSERT_EQ(onOther().currentMonitorLabel, "overlay_0");
    }
    // The indexes follow the order of adding in start(), so they hold only while a test adds or
    // removes no pet.
    Pet& onMain() { return *rig.scene->pets()[0]; }
    Pet& onOther() { return *rig.scene->pets()[1]; }
    void fullScreen(std::vector<std::string> labels) {
        rig.host.send("full-screen-monitors", Json{{"monitors", labels}});
    }
    std::vector<std::string> stepLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : rig.host.log.infos) {
            if (line.find("full-screen") != std::string::npos)
                lines.push_back(line);
        }
        return lines;
    }
    SceneRig rig;
};

TEST_F(StepAsideTest, ThePetsOfACoveredMonitorHideWhereTheyAreAndComeBackThere) {
    start();
    const bool asked =
        std::any_of(rig.host.emitted.begin(), rig.host.emitted.end(),
                    [](const auto& e) { return e.event == "full-screen-monitors-asked"; });
    EXPECT_TRUE(asked) << "a new scene asks which monitors are covered";

    fullScreen({"main"});
    const engine2d::Vec2 hiddenAt = onMain().sprite.position();
    const std::string hiddenIn = rig.state();
    EXPECT_FALSE(onMain().sprite.visible());
    EXPECT_TRUE(onOther().sprite.visible()) << "the other monitor's pet goes on";
    // A minute passes with main covered. The rig's state text must stay the same, so hiding has to
    // stop movement and state changes as well.
    rig.seconds(60);
    EXPECT_EQ(onMain().sprite.position().x, hiddenAt.x) << "a hidden pet stays where it was";
    EXPECT_EQ(rig.state(), hiddenIn);
    EXPECT_TRUE(onOther().sprite.visible());

    fullScreen({});
    EXPECT_TRUE(onMain().sprite.visible());
    EXPECT_EQ(onMain().sprite.position().x, hiddenAt.x);
    EXPECT_EQ(onMain().sprite.position().y, hiddenAt.y);
    EXPECT_EQ(stepLines(),
              (std::vector<std::string>{
                  "A full-screen window covers monitor main: its pets step aside",
                  "No full-screen window covers monitor main any more: its pets are back"}));
}

TEST_F(StepAsideTest, WithSteppingAsideOffThePetsStayAndTurningItOnHidesThemAtOnce) {
    start(testing::settingsWith([](SceneSettings& s) { s.stepAsideForFullScreen = false; }));
    fullScreen({"main", "overlay_0"});
    EXPECT_TRUE(onMain().sprite.visible());
    EXPECT_TRUE(onOther().sprite.visible());
    EXPECT_TRUE(stepLines().empty());

    // No new full-screen-monitors event follows the switch, so the scene has to remember the
    // covered monitors it was told of while stepping aside was off.
    rig.host.send("settingWindowToPetOverlay",
                  Json{{"message", "Hey, re-render pets! :)"},
                       {"dispatchType", "Switch step aside for full-screen windows"},
                       {"value", true}});
    EXPECT_FALSE(onMain().sprite.visible());
    EXPECT_FALSE(onOther().sprite.visible());
    rig.host.send("settingWindowToPetOverlay",
                  Json{{"message", "Hey, re-render pets! :)"},
                       {"dispatchType", "Switch step aside for full-screen windows"},
                       {"value", false}});
    EXPECT_TRUE(onMain().sprite.visible());
}

TEST_F(StepAsideTest, APetCarriedOntoACoveredMonitorStepsAsideOnceItIsDown) {
    start();
    fullScreen({"overlay_0"});
    EXPECT_FALSE(onOther().sprite.visible());
    Pet& pet = onMain();
    // A drop is staged by hand: the fall state, a point high over overlay_0 (x 2200 is past its
    // left edge at 2000), then gravity. Two frames later the pet is still falling and must be
    // seen; after five seconds it is down and must be hidden.
    rig.scene->stateMachineOf(pet)->transition("fall");
    pet.sprite.setPosition({2200, 300});
    pet.sprite.body()->setAllowGravity(true);
    rig.frames(2);
    EXPECT_TRUE(pet.sprite.visible()) << "still in the air";
    rig.seconds(5);
    EXPECT_EQ(pet.currentMonitorLabel, "overlay_0");
    EXPECT_FALSE(pet.sprite.visible());
}

}  // namespace
}  // namespace pomi::engine
