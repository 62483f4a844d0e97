/*
 * Feeds a window order one notification at a time and compares both the returned flag and the full
 * bottom-to-top list with what the row expects. Each row starts again from windows 1, 2, 3, so no
 * row depends on another. A separate test asks the order questions about positions, including
 * windows the list does not hold.
 */
#include "platform/x11/StackingOrder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pomi::platform::x11 {
namespace {

// Windows 1, 2, 3 bottom to top, then one notification.
struct Case {
    std::string name;
    // Hands back the result of the one call it makes, so a row chooses both the method and its
    // arguments.
    std::function<bool(StackingOrder&)> notify;
    bool changed;
    std::vector<xcb_window_t> after;
};

class StackingOrderTest : public ::testing::TestWithParam<Case> {};

TEST_P(StackingOrderTest, followsTheNotificationAndSaysWhetherTheOrderChanged) {
    StackingOrder order({1, 2, 3});
    // The notification runs in this statement, before the list is read in the next one.
    EXPECT_EQ(GetParam().notify(order), GetParam().changed);
    EXPECT_EQ(order.windows(), GetParam().after);
}

// A move takes the window out and puts it back directly over its sibling: 1 above 3 turns 1, 2, 3
// into 2, 3, 1. XCB_NONE as the sibling means the bottom, while an unlisted sibling such as 9 puts
// the window on top. The row names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Notifications, StackingOrderTest,
    ::testing::Values(
        // A configure that says where the window already is: a move or a resize.
        Case{
            "MovedInPlace", [](StackingOrder& o) { return o.placedAbove(2, 1); }, false, {1, 2, 3}},
        Case{"BottomStaysAtBottom",
             [](StackingOrder& o) { return o.placedAbove(1, XCB_NONE); },
             false,
             {1, 2, 3}},
        Case{"RaisedToTop", [](StackingOrder& o) { return o.placedAbove(1, 3); }, true, {2, 3, 1}},
        Case{"LoweredToBottom",
             [](StackingOrder& o) { return o.placedAbove(3, XCB_NONE); },
             true,
             {3, 1, 2}},
        Case{"PutBetween", [](StackingOrder& o) { return o.placedAbove(3, 1); }, true, {1, 3, 2}},
        Case{"AboveAStranger",
             [](StackingOrder& o) { return o.placedAbove(1, 9); },
             true,
             {2, 3, 1}},
        Case{"NewOnTop", [](StackingOrder& o) { return o.added(4); }, true, {1, 2, 3, 4}},
        Case{"GoneFromTheMiddle", [](StackingOrder& o) { return o.removed(2); }, true, {1, 3}},
        Case{"StrangerGone", [](StackingOrder& o) { return o.removed(9); }, false, {1, 2, 3}},
        Case{"CirculatedUp", [](StackingOrder& o) { return o.placedOnTop(2); }, true, {1, 3, 2}},
        Case{
            "TopCirculatedUp", [](StackingOrder& o) { return o.placedOnTop(3); }, false, {1, 2, 3}},
        Case{"CirculatedDown",
             [](StackingOrder& o) { return o.placedAtBottom(2); },
             true,
             {2, 1, 3}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

TEST(StackingOrderQuestions, aWindowIsAboveAnotherWhereItLiesHigherOrEitherIsUnknown) {
    const StackingOrder order({1, 2, 3});
    EXPECT_TRUE(order.isOnTop(3));
    EXPECT_FALSE(order.isOnTop(2));
    EXPECT_TRUE(order.isAbove(3, 1));
    EXPECT_FALSE(order.isAbove(1, 3));
    // With an unknown window the answer is true both ways round, so isAbove is no strict ordering
    // and cannot serve as a sort predicate.
    EXPECT_TRUE(order.isAbove(9, 1));
    EXPECT_TRUE(order.isAbove(1, 9));
}

}  // namespace
}  // namespace pomi::platform::x11
