/*
 * Checks where the pet's context menu is placed, when it opens and closes, and which page events
 * it sends. The placement tests call a static function with a pointer and a window size. The
 * fixture tests drive a real menu over a PageEvents bus, which carries the request to open in and
 * the state and action messages out. Both outgoing events are recorded in one list, so their order
 * can be compared. A click outside closes the menu only after startOutsideClickWatch, which is
 * needed again after a new opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/PageEvents.h"
#include "engine/input/PetContextMenu.h"

namespace pomi::engine {
namespace {

using engine2d::Vec2;

// One pointer position with the menu's expected top left corner. The name becomes part of the
// test's name, so it has to be unique and made of letters, digits and underscores.
struct PlacementCase {
    const char* name;
    Vec2 pointer;
    Vec2 topLeft;
};

class MenuPlacement : public ::testing::TestWithParam<PlacementCase> {};

// The menu measures 130 by 128 and normally ends at the pointer's height: (500, 600) gives y = 600
// - 128 = 472. From y = 127 it would start at -1, so it goes 4 below the pointer instead, to 131.
// At x = 1860 it would reach 1990, so x is pulled back to 1920 - 130 = 1790.
TEST_P(MenuPlacement, InA1920By1080Window) {
    const Vec2 at = PetContextMenu::placement(GetParam().pointer, 1920, 1080);
    EXPECT_DOUBLE_EQ(at.x, GetParam().topLeft.x);
    EXPECT_DOUBLE_EQ(at.y, GetParam().topLeft.y);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MenuPlacement,
    ::testing::Values(PlacementCase{"AbovePointer", {500, 600}, {500, 472}},
                      PlacementCase{"JustFitsAbove", {500, 128}, {500, 0}},
                      PlacementCase{"FiftyFromTheTopGoesBelow", {500, 50}, {500, 54}},
                      PlacementCase{"SixtyFromTheRightEdgeMovesLeft", {1860, 600}, {1790, 472}},
                      PlacementCase{"JustFitsRight", {1790, 600}, {1790, 472}},
                      PlacementCase{"JustTooHighGoesBelow", {500, 127}, {500, 131}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(MenuPlacementInATinyWindow, BelowThePointerItIsLiftedToEndAtTheBottom) {
    // Above the pointer there is no room (20 - 128 is negative), and below it the menu would run
    // from 24 to 152 in a window 140 high, so it is lifted to 12. The window is also narrower than
    // the menu: x comes out as -30 and is not held at 0.
    const Vec2 at = PetContextMenu::placement({10, 20}, 100, 140);
    EXPECT_DOUBLE_EQ(at.y, 140 - 128);
    EXPECT_DOUBLE_EQ(at.x, 100 - 130);
}

class PetContextMenuTest : public ::testing::Test {
protected:
    PetContextMenuTest() {
        menu.setInnerSize(1920, 1080);
        menu.setChangeHandler([this] { ++changes; });
        for (const char* name : {"context-menu-state", "pet-action"}) {
            // The name points at a string literal, so the pointer captured by value stays valid
            // after the loop.
            recorders.push_back(events.listen(name, [this, name](const Json& detail) {
                seen.push_back(std::string(name) + " " + detail.dump());
            }));
        }
    }
    void openFor(const std::string& petId, double x, double y) {
        events.dispatch("pet-context-menu", Json{{"petId", petId}, {"x", x}, {"y", y}});
    }

    // Declared before the menu and the recorders that use it, so it is built first and destroyed
    // last.
    PageEvents events;
    PetContextMenu menu{events};
    std::vector<Subscription> recorders;
    std::vector<std::string> seen;
    int changes = 0;
};

TEST_F(PetContextMenuTest, OpensWhereThePetAskedAndSaysSo) {
    openFor("Pomi", 500, 50);
    EXPECT_TRUE(menu.visible());
    EXPECT_EQ(menu.petId(), "Pomi");
    EXPECT_DOUBLE_EQ(menu.x(), 500);
    EXPECT_DOUBLE_EQ(menu.y(), 54);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(seen, std::vector<std::string>{R"(context-menu-state {"open":true})"});
}

TEST_F(PetContextMenuTest, ChoosingAnItemClosesTheMenuBeforeSendingTheAction) {
    openFor("Pomi", 500, 600);
    menu.choose("sit");
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(seen, (std::vector<std::string>{R"(context-menu-state {"open":true})",
                                              R"(context-menu-state {"open":false})",
                                              R"(pet-action {"petId":"Pomi","action":"sit"})"}));
    menu.choose("quit");
    EXPECT_EQ(seen.size(), 3u) << "a hidden menu sends nothing";
}

TEST_F(PetContextMenuTest, AnOutsideClickClosesItOnlyOnceTheWatchHasStarted) {
    openFor("Pomi", 500, 600);
    menu.onOutsideClick();
    EXPECT_TRUE(menu.visible()) << "the press that opened the menu does not close it";
    menu.startOutsideClickWatch();
    menu.onOutsideClick();
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(seen.back(), R"(context-menu-state {"open":false})");

    openFor("Pomi", 500, 600);
    menu.onOutsideClick();
    EXPECT_TRUE(menu.visible()) << "a new opening waits for a new turn";
}

TEST_F(PetContextMenuTest, EscapeClosesItAtOnceLikeAClickOutside) {
    openFor("Pomi", 500, 600);
    menu.onEscape();
    EXPECT_FALSE(menu.visible()) << "no key opened the menu: no need to wait for a turn";
    EXPECT_EQ(seen.back(), R"(context-menu-state {"open":false})");
    menu.onEscape();
    EXPECT_EQ(seen.size(), 2u) << "a closed menu says nothing";
}

// With 1.5 pixels to a canvas unit (a 1.5 layout scale on a window of scale 1), the menu's
// measures stay in pixels: it ends at the pointer and keeps 130 pixels from the right edge
// instead of 195, which pulled it over the pet it belongs to.
TEST_F(PetContextMenuTest, IsPlacedInTheWindowsPixelsWhateverTheCanvasUnits) {
    // The request comes in canvas units and the position goes out in pixels: 400 / (1 / 1.5) =
    // 600, and 600 - 128 = 472.
    menu.setInnerSize(1920, 1080, 1 / 1.5);
    openFor("Pomi", 1240, 400);  // pixel (1860, 600): 60 from the right edge
    EXPECT_DOUBLE_EQ(menu.x(), 1790);
    EXPECT_DOUBLE_EQ(menu.y(), 472);
}

TEST_F(PetContextMenuTest, ARequestWithoutAPositionIsIgnored) {
    // A missing x and y, and a detail that is a string rather than an object, must both leave the
    // menu closed and unannounced.
    events.dispatch("pet-context-menu", Json{{"petId", "Pomi"}});
    events.dispatch("pet-context-menu", Json("nonsense"));
    EXPECT_FALSE(menu.visible());
    EXPECT_TRUE(seen.empty());
}

TEST(PetContextMenuItems, AreTheFiveInOrder) {
    std::vector<std::string> labels;
    std::vector<std::string> actions;
    for (const PetMenuItem& item : PetContextMenu::kItems) {
        labels.emplace_back(item.label);
        actions.emplace_back(item.action);
    }
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Sleep", "Sit", "Hide Pet", "Open Settings", "Quit"}));
    EXPECT_EQ(actions, (std::vector<std::string>{"sleep", "sit", "hide", "settings", "quit"}));
    EXPECT_DOUBLE_EQ(PetContextMenu::kMenuHeight, 128);
}

}  // namespace
}  // namespace pomi::engine
