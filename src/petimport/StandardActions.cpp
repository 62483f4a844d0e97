/*
 * Builds a fixed table of named actions, each made of numbered pictures with durations in ticks.
 * The helpers wrap steps into an animation and an animation into an action; standardActions hands
 * out the one shared table.
 */
#include "petimport/StandardActions.h"

#include <initializer_list>

namespace pomi::petimport {

namespace {

struct Step {
    int picture;
    int ticks;
};

// Step {14, 16} becomes a pose of "/shime14.png" for 16 ticks. Steps keep the order given and a
// picture can come back: Walk has 1, 2, 1, 3 for 6 ticks each, 24 in all.
PoseAnimation animation(std::initializer_list<Step> steps, std::pair<int, int> anchor = {64, 128},
                        bool conditional = false) {
    PoseAnimation made{conditional, {}};
    for (const Step& step : steps)
        made.poses.push_back(
            {"/shime" + std::to_string(step.picture) + ".png", {}, anchor, step.ticks, 128});
    return made;
}

Action action(PoseAnimation only) {
    return Action{{std::move(only)}};
}

ActionTable build() {
    ActionTable table;
    table["Stand"] = action(animation({{1, 250}}));
    table["Walk"] = action(animation({{1, 6}, {2, 6}, {1, 6}, {3, 6}}));
    table["Sit"] = action(animation({{11, 250}}));
    table["SitAndLookUp"] = action(animation({{26, 250}}));
    table["SitAndSpinHeadAction"] =
        action(animation({{26, 5}, {15, 5}, {27, 5}, {16, 5}, {28, 5}, {17, 5}, {29, 5}, {11, 5}}));
    table["Sprawl"] = action(animation({{21, 250}}));
    table["Falling"] = action(animation({{4, 250}}));
    table["Bouncing"] = action(animation({{18, 4}, {19, 4}}));
    table["Jumping"] = action(animation({{22, 250}}));
    // Held by the head: the picture follows how far the feet trail the cursor, 1 at rest.
    Action pinched;
    // Makes seven conditional animations of one pose each, where the other actions have a single
    // unconditional one. Picture 1 stands in the middle, with three on either side.
    for (const int picture : {9, 7, 5, 1, 6, 8, 10})
        pinched.animations.push_back(animation({{picture, 5}}, {64, 128}, true));
    table["Pinched"] = pinched;
    table["GrabWall"] = action(animation({{13, 250}}));
    table["ClimbWall"] = action(
        animation({{14, 16}, {14, 4}, {12, 4}, {13, 4}, {13, 16}, {13, 4}, {12, 4}, {14, 4}}));
    table["GrabCeiling"] = action(animation({{23, 250}}, {64, 48}));
    table["ClimbCeiling"] = action(animation(
        {{25, 16}, {25, 4}, {23, 4}, {24, 4}, {24, 16}, {24, 4}, {23, 4}, {25, 4}}, {64, 48}));
    return table;
}

}  // namespace

const ActionTable& standardActions() {
    // Built once, on the first call, even if several threads call at the same time, and not
    // changed afterwards, so callers may keep the reference.
    static const ActionTable table = build();
    return table;
}

}  // namespace pomi::petimport
