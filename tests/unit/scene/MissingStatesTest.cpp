/*
 * Takes one state at a time out of the built-in pet and leads what remains through landing,
 * walking, sitting, petting, sleeping, waking and dragging. The phases share one rig and run in
 * order, each starting where the last one left the pet. Time passes only as frames are run, so
 * every wait has a limit in simulated seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SceneRig.h"
#include "engine/BuiltInPets.h"

namespace pomi::engine {
namespace {

using testing::desktopOf;
using testing::monitor;
using testing::SceneRig;

constexpr double kFloor = 1040;  // above the 40-unit panel

// The built-in pet without one of its optional states, on one 1920 x 1080 monitor.
class MissingStateTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        PetDefinition pet = builtInPets().front();
        // Must come before the pictures and the start, so that both work from the reduced pet. A
        // name the pet does not have erases nothing, and the row would then run with the complete
        // pet.
        std::erase_if(pet.states, [](const auto& state) { return state.first == GetParam(); });
        rig.addPicturesOf(pet, 256, 256);
        rig.start(desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)}), {}, {pet});
    }

    // Runs frames until the condition holds, for at most `seconds`; whether it came to hold.
    bool runUntil(double seconds, const std::function<bool()>& condition) {
        // Counts 60 frames to the second, so 6 seconds allow 360. The condition is tested before
        // each frame, and one that already holds costs no frame.
        for (long frame = 0; frame < static_cast<long>(seconds * 60); ++frame) {
            if (condition())
                return true;
            rig.frames(1);
        }
        // Looks once more, since the last frame may have made it true.
        return condition();
    }
    bool leaves(const std::string& state, double seconds) {
        // Also true at once when the pet never entered the state, as can happen in the row that
        // lacks it.
        return runUntil(seconds, [&] { return rig.state() != state; });
    }
    bool airborne() { return rig.state() == "fall" || rig.state() == "jump"; }
    void expectLanded() {
        // A failed ASSERT leaves only this helper; the calling test goes on to its next phase.
        ASSERT_TRUE(runUntil(10, [&] { return !airborne(); })) << "still " << rig.state();
        EXPECT_DOUBLE_EQ(rig.pet().sprite.position().y, kFloor);
    }

    SceneRig rig;
};

TEST_P(MissingStateTest, ThePetStillLandsWalksSitsSleepsWakesAndCanBeDragged) {
    {
        SCOPED_TRACE("lands");
        expectLanded();
    }
    {
        SCOPED_TRACE("walks");
        rig.fsm().transition("walk");
        const double x = rig.pet().sprite.position().x;
        rig.seconds(1);
        // The distance counts in either direction, as the pet may walk left or right.
        EXPECT_GT(std::abs(rig.pet().sprite.position().x - x), 10);
    }
    {
        SCOPED_TRACE("sits down");
        rig.fsm().transition("walk-to-sit");
        EXPECT_TRUE(leaves("walk-to-sit", 6));
    }
    {
        SCOPED_TRACE("is stroked");
        rig.fsm().transition("petting");
        EXPECT_TRUE(leaves("petting", 6));
    }
    {
        SCOPED_TRACE("sleeps");
        rig.fsm().transition("walk_to_sleep");
        EXPECT_TRUE(runUntil(90, [&] { return rig.state() == "sleep"; })) << rig.state();
    }
    {
        SCOPED_TRACE("wakes");
        rig.fsm().transition("wake");
        EXPECT_TRUE(leaves("wake", 5));
    }
    {
        SCOPED_TRACE("is dragged and let go");
        rig.fsm().onDragStart();
        // Expected in the row without "drag" too: the state keeps its name even when the pet has
        // no such state.
        EXPECT_EQ(rig.state(), "drag");
        // 740 units above the floor at 1040, so that letting go leaves the pet in the air and it
        // has to land again.
        rig.pet().sprite.setPosition({960, 300});
        rig.frames(2);
        rig.fsm().onDragEnd(0, 0);
        expectLanded();
    }
}

INSTANTIATE_TEST_SUITE_P(EachOptionalState, MissingStateTest,
                         ::testing::Values("stand", "sit", "greet", "crawl", "climb", "jump",
                                           "fall", "drag", "sleep", "walk_to_sleep", "walk-to-sit",
                                           "petting"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "walk-to-sit" becomes "Without_walk_to_sit".
                             std::string name = std::string("Without_") + info.param;
                             for (char& c : name) {
                                 if (c == '-')
                                     c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace pomi::engine
