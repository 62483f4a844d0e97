/*
 * Checks how WakePlan combines the outlook of several sprites with the next tick into one number,
 * the frames to sleep until the next wake. The table test covers single decisions, and the second
 * test feeds the plan's answers back in as a simulated clock for one second. The values passed in
 * and returned are distances from the current frame, not absolute frame numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/frames/WakePlan.h"

namespace pomi::engine {
namespace {

// An empty picture means that the sprite's image does not change by itself; the same holds for
// standing below.
SpriteOutlook walking(std::optional<std::int64_t> picture) {
    return {.falls = false, .walks = true, .framesUntilPicture = picture};
}
SpriteOutlook standing(std::optional<std::int64_t> picture) {
    return {.falls = false, .walks = false, .framesUntilPicture = picture};
}
SpriteOutlook falling() {
    return {.falls = true, .walks = false, .framesUntilPicture = std::nullopt};
}
WakePlan planOf(const std::vector<SpriteOutlook>& sprites) {
    WakePlan plan;
    for (const SpriteOutlook& sprite : sprites)
        plan.add(sprite);
    return plan;
}

TEST(WakePlanTest, WakesForTheFirstFrameThatMustBeShownOrRun) {
    struct Case {
        const char* what;
        std::int64_t tick;
        std::vector<SpriteOutlook> sprites;
        std::int64_t wake;
    };
    // A tick may wait for a picture that follows within two frames: tick 1 with picture 3 gives 3,
    // but with picture 4 the tick would be three frames late, so the result is 1. Walking caps the
    // sleep at three frames, which is why tick 12 with picture 7 gives 3, while picture 2 comes
    // sooner and gives 2.
    const std::vector<Case> cases{
        {"no sprites: the tick", 5, {}, 5},
        {"a still picture: the tick", 7, {standing(std::nullopt)}, 7},
        {"a falling sprite: every frame", 9, {falling(), standing(4)}, 1},
        {"a picture before the tick", 6, {standing(2)}, 2},
        {"the tick two frames before a picture runs with it", 1, {standing(3)}, 3},
        {"the tick three frames before a picture runs alone", 1, {standing(4)}, 1},
        {"the first picture of several", 9, {standing(8), standing(5)}, 5},
        {"a walking sprite with a still picture: every third frame",
         12,
         {walking(std::nullopt)},
         3},
        {"a walking sprite with slow pictures: every third frame", 12, {walking(7)}, 3},
        {"a walking sprite with quick pictures: with them", 12, {walking(2)}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(planOf(c.sprites).framesUntilWake(c.tick), c.wake) << c.what;
}

// Pictures 24 times a second on a 60 Hz clock, ticks every third frame: over a second
// the process wakes only for the pictures, and each tick runs at most two frames late.
TEST(WakePlanTest, AWalkingPetWakesOnlyForItsPictures) {
    // 60 / 24 is 2.5 frames for each picture, rounded up to whole frames: 3, 5, 8, 10, 13 and so
    // on, with gaps of 3 and 2 in turn.
    const auto pictureFrame = [](int n) { return static_cast<std::int64_t>(std::ceil(n * 2.5)); };
    std::int64_t frame = 0;
    int nextPicture = 1;
    std::int64_t nextTick = 3;
    int wakes = 0;
    while (frame < 60) {
        const std::int64_t wake =
            frame +
            planOf({walking(pictureFrame(nextPicture) - frame)}).framesUntilWake(nextTick - frame);
        // From frame 5, for example, the tick is due at 6 and the picture at 8; the tick is held
        // back two frames and the wake is at 8.
        ASSERT_EQ(wake, pictureFrame(nextPicture)) << "woke between pictures at frame " << wake;
        // Catches up on the ticks that this wake covers, so nextTick is past the current frame
        // when the next plan is made.
        for (; nextTick <= wake; nextTick += 3)
            EXPECT_LE(wake - nextTick, kTickLateFrames) << "the tick of frame " << nextTick;
        frame = wake;
        ++nextPicture;
        ++wakes;
    }
    // Picture 24 falls on frame 60, which ends the loop.
    EXPECT_EQ(wakes, 24);
}

}  // namespace
}  // namespace pomi::engine
