/*
 * Covers the menu when more than one pet is on the scene, from the secondary button press through
 * the choice to the pet that carries it out. The first test uses the whole rig and removes a pet
 * on the way; the second needs just the menu and its page events, as it checks placement alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InteractionRig.h"

namespace pomi::engine {
namespace {

using engine2d::PointerButton;
using testing::InteractionRig;

std::vector<std::string> labelsOf(const PetContextMenu& menu) {
    std::vector<std::string> labels;
    for (const PetMenuItem& item : menu.items())
        labels.emplace_back(item.label);
    return labels;
}

// Two pets of one kind, the second standing on the first: the one drawn on top is the
// one the pointer touches, and the menu acts on it alone.
TEST(TwoPetsMenuTest, TheTopmostPetGetsTheMenuWithSendAwayAndItsActionsAreItsOwn) {
    InteractionRig rig;
    rig.start();
    rig.landed();
    rig.recordPageEvents();
    rig.scene->addPetAtPosition(testing::testPet(), rig.pet().sprite.position().x,
                                rig.pet().sprite.position().y);
    rig.frames(2);
    ASSERT_EQ(rig.scene->pets().size(), 2u);
    Pet& below = *rig.scene->pets()[0];
    Pet& above = *rig.scene->pets()[1];
    // Frames may have moved the pets apart. From here on no frame runs, so one point stays on both
    // pets throughout the test, even after "sleep" has sent the upper one walking.
    above.sprite.setPosition(below.sprite.position());

    rig.pointer().press(rig.onPet(0, -10), PointerButton::Secondary);
    rig.pointer().release(rig.onPet(0, -10), PointerButton::Secondary);
    ASSERT_TRUE(rig.menu->visible());
    // Both pets come from the same definition, so the second needs an id of its own for actions to
    // find it.
    EXPECT_EQ(rig.menu->petId(), "Testy 2");
    EXPECT_EQ(labelsOf(*rig.menu), (std::vector<std::string>{"Sleep", "Sit", "Send away",
                                                             "Hide Pet", "Open Settings", "Quit"}));

    const std::string belowState = rig.scene->stateMachineOf(below)->currentState();
    rig.menu->choose("sleep");
    EXPECT_EQ(rig.scene->stateMachineOf(above)->currentState(), "walk_to_sleep");
    EXPECT_EQ(rig.scene->stateMachineOf(below)->currentState(), belowState);

    rig.pointer().press(rig.onPet(0, -10), PointerButton::Secondary);
    rig.menu->choose("send-away");
    ASSERT_EQ(rig.scene->pets().size(), 1u);
    // Compared by address: the very pet that stood below must remain. The reference to the upper
    // one is not used after its removal.
    EXPECT_EQ(rig.scene->pets()[0], &below);

    // The last pet's menu is as it always was, and sending it away does nothing.
    rig.pointer().press(rig.onPet(0, -10), PointerButton::Secondary);
    EXPECT_EQ(labelsOf(*rig.menu),
              (std::vector<std::string>{"Sleep", "Sit", "Hide Pet", "Open Settings", "Quit"}));
    EXPECT_DOUBLE_EQ(rig.menu->y(), rig.onPet(0, -10).y - PetContextMenu::kMenuHeight);
    rig.menu->choose("send-away");
    EXPECT_EQ(rig.scene->pets().size(), 1u);
}

TEST(TwoPetsMenuTest, TheLongerMenuIsPlacedByItsOwnHeight) {
    PageEvents events;
    PetContextMenu menu{events};
    menu.setInnerSize(1920, 1080);
    events.dispatch("pet-context-menu",
                    Json{{"petId", "Pomi"}, {"x", 500}, {"y", 600}, {"canSendAway", true}});
    // Six items of 24 and 8 more make 152, so the menu starts at 448 and ends at the pointer.
    EXPECT_DOUBLE_EQ(menu.y(), 600 - (6 * 24 + 8));
    events.dispatch("pet-context-menu",
                    Json{{"petId", "Pomi"}, {"x", 500}, {"y", 140}, {"canSendAway", true}});
    // 140 - 152 would be -12, above the screen, so the menu goes 4 below the pointer instead. Five
    // items by the same sum take 128 and would still fit at 12, so this point tells the two
    // heights apart.
    EXPECT_DOUBLE_EQ(menu.y(), 144) << "no room above for 152 pixels";
}

}  // namespace
}  // namespace pomi::engine
