/*
 * Sends menu actions to a landed pet as page events and checks two results: the state the pet ends
 * in and the commands the faked host was given. The fixture empties the host's records after the
 * landing, so what a test counts comes from its own action. The last test goes the other way, from
 * opening and closing the menu to the polling input manager, and reads the click-through switches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InteractionRig.h"
#include "engine/host/DispatchType.h"

namespace pomi::engine {
namespace {

using testing::InteractionRig;

class PetMenuActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig.start();
        // A pet still falling or jumping would change state by itself and spoil the comparison of
        // states before and after.
        rig.landed();
        // Cleared after the landing, since the frames run until then can already have reached the
        // host.
        rig.host.calls.clear();
        rig.host.clickThroughSwitches.clear();
    }
    void act(const std::string& petId, const std::string& action) {
        rig.events.dispatch("pet-action", Json{{"petId", petId}, {"action", action}});
        // Lets a chain that waits for a reply run on: with "settings" the focus is sent after the
        // show has been answered.
        rig.host.deliver();
    }
    std::vector<std::string> commands() const {
        std::vector<std::string> names;
        for (const auto& call : rig.host.calls)
            names.push_back(call.command);
        return names;
    }

    InteractionRig rig;
};

struct ActionCase {
    const char* action;
    std::string state;                  // the pet's state after it; empty: unchanged
    std::vector<std::string> commands;  // sent to the host
};

class EachAction : public PetMenuActionsTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(EachAction, DoesWhatItsItemSays) {
    // Unanswered, the show would fail and the expected focus would not follow.
    rig.host.answer("window:show", [](const Json&) { return CommandReply::success(nullptr); });
    const std::string before = rig.state();
    act("Testy", GetParam().action);
    EXPECT_EQ(rig.state(), GetParam().state.empty() ? before : GetParam().state);
    EXPECT_EQ(commands(), GetParam().commands);
}

// "sleep" leads to the walk first, not straight to rest. "dance" is no item of the menu: it must
// change no state and send no command.
INSTANTIATE_TEST_SUITE_P(
    Items, EachAction,
    ::testing::Values(ActionCase{"sleep", "walk_to_sleep", {}}, ActionCase{"sit", "sit", {}},
                      ActionCase{"hide", "", {"hide_pet_window"}},
                      ActionCase{"settings", "", {"window:show", "window:focus"}},
                      ActionCase{"quit", "", {"quit_app"}}, ActionCase{"dance", "", {}}),
    [](const ::testing::TestParamInfo<ActionCase>& info) { return info.param.action; });

TEST_F(PetMenuActionsTest, SettingsWithoutASettingsWindowDoesNothingMore) {
    act("Testy", "settings");
    EXPECT_EQ(commands(), std::vector<std::string>{"window:show"})
        << "the failed show is not followed by a focus";
    for (const auto& [command, args] : rig.host.calls)
        EXPECT_EQ(args["label"], "setting");
}

TEST_F(PetMenuActionsTest, AnActionForAPetThatIsGoneIsDroppedWhateverItIs) {
    rig.scene->replacePet(testing::testPet("Other"));
    rig.landed();
    rig.host.calls.clear();
    const std::string before = rig.state();
    // Hide, settings and quit do not change the pet's state, yet they are dropped too: the id is
    // checked for each action, not just for those that move the pet.
    for (const char* action : {"sleep", "sit", "hide", "settings", "quit"})
        act("Testy", action);
    act("", "quit");
    EXPECT_EQ(rig.state(), before);
    EXPECT_TRUE(commands().empty());
}

TEST_F(PetMenuActionsTest, SitWithoutASitStateRestsInIdle) {
    PetDefinition pet = testing::testPet();
    std::erase_if(pet.states,
                  [](const PetDefinition::State& state) { return state.first == "sit"; });
    // The fixture's pet has already started with its sit state, so the shortened definition needs
    // a rig of its own; act() would address the wrong one.
    InteractionRig noSit;
    noSit.start(testing::desktopOf({testing::monitor("main", 0, 0, 1920, 1080, 40, 1, true)}),
                InteractionRig::drawnAtScaleOne(), pet);
    noSit.landed();
    noSit.events.dispatch("pet-action", Json{{"petId", "Testy"}, {"action", "sit"}});
    EXPECT_EQ(noSit.state(), "idle");
}

TEST_F(PetMenuActionsTest,
       TheMenuStateReachesThePollAndAClosedMenuNeverLeavesTheWindowTakingInput) {
    rig.recordPageEvents();
    rig.menu->startOutsideClickWatch();
    rig.events.dispatch("pet-context-menu", Json{{"petId", "Testy"}, {"x", 500}, {"y", 600}});
    EXPECT_TRUE(rig.input->isContextMenuOpen());
    // Three frames are about 50 ms of clock time, and exactly one switch is expected in them.
    rig.frames(3);
    EXPECT_EQ(rig.clickThroughSwitches(), std::vector<bool>{false})
        << "the open menu takes all input";

    // Interaction switched off while the menu shows: nothing polls any more, so closing
    // the menu lets input through at once.
    rig.scene->applySettingsEvent(
        Json{{"message", ""},
             {"dispatchType", dispatchTypeValue(DispatchType::SwitchAllowPetInteraction)},
             {"value", false}});
    rig.menu->startOutsideClickWatch();
    rig.menu->onOutsideClick();
    EXPECT_FALSE(rig.input->isContextMenuOpen());
    EXPECT_EQ(rig.clickThroughSwitches().back(), true);
}

}  // namespace
}  // namespace pomi::engine
