/*
 * These tests play short animations on a sprite and check which frame shows, when completion is
 * reported and how far ahead the next visible change is foretold. Time moves only when a test
 * passes milliseconds to the sprite, so the results do not depend on the machine's speed.
 * Animations are created in a store that drops unusable frames, then started with play, whose
 * options can replace the repeat count or ask for a restart. The later tests add a simulated 60 Hz
 * frame loop and sprites that share one beat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "TestPictures.h"
#include "engine2d/AnimationStore.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/FrameTimer.h"
#include "engine2d/Sprite.h"
#include "engine2d/TextureStore.h"

namespace pomi::engine2d {
namespace {

// A sheet of three 1 × 1 frames and a sprite showing it; animations run at 10 frames per
// second, so each frame lasts 100 ms.
class AnimationTest : public ::testing::Test {
protected:
    AnimationTest() : m_animations(m_textures) {
        // The sheet must be in the texture store before the sprite is made, and before animations
        // are created, since frames of unknown textures are dropped.
        m_textures.add("sheet", std::make_shared<const FrameSet>(buildFrames(
                                    testing::opaquePicture(3, 1), SheetGrid{1, 1, {}}, 1)));
        m_sprite = std::make_unique<Sprite>(Vec2{}, m_textures.getOrMissing("sheet"), 0);
        m_sprite->setAnimationCompleteHandler(
            [this](Sprite&, const Animation&) { ++m_completions; });
    }

    // Each key should be used once per test: create refuses an existing key, which fails the
    // expectation here.
    const Animation& make(const std::string& key, int repeat) {
        EXPECT_TRUE(
            m_animations.create({key, {{"sheet", 0}, {"sheet", 1}, {"sheet", 2}}, 10, repeat}));
        return *m_animations.find(key);
    }

    // Runs in 10 ms updates; the time of the first completion, if any.
    std::optional<double> runUntilComplete(double limitMs) {
        // The time is returned after the update that reached it, so results are multiples of 10.
        // Sums of 10 are exact in a double, which lets callers compare them for equality.
        for (double t = 10; t <= limitMs; t += 10) {
            m_sprite->updateAnimation(10);
            if (m_completions > 0)
                return t;
        }
        return std::nullopt;
    }

    TextureStore m_textures;
    AnimationStore m_animations;
    std::unique_ptr<Sprite> m_sprite;
    int m_completions = 0;
};

TEST_F(AnimationTest, FramesOfMissingTexturesAndNumbersOutsideTheSheetAreLeftOut) {
    // The sheet has frames 0 to 2, so 7 is dropped along with the frame of the unknown texture.
    // Frames 0 and 2 remain and close up, which puts 2 at index 1.
    ASSERT_TRUE(m_animations.create(
        {"walk", {{"sheet", 0}, {"gone", 0}, {"sheet", 7}, {"sheet", 2}}, 10, -1}));
    const Animation* walk = m_animations.find("walk");
    ASSERT_EQ(walk->frames().size(), 2u);
    EXPECT_EQ(walk->frames()[1].frame, 2);

    EXPECT_FALSE(m_animations.create({"walk", {{"sheet", 1}}, 10, -1}))
        << "an existing key is kept";
    EXPECT_EQ(m_animations.find("walk")->frames().size(), 2u);
}

// repeat counts the runs after the first, and -1 means no end. A repeatOverride replaces it for
// one play call, and an empty completesAtMs means that completion never comes.
struct RepeatCase {
    const char* name;
    int repeat;
    std::optional<int> repeatOverride;
    std::optional<double> completesAtMs;
};

class AnimationRepeatTest : public AnimationTest,
                            public ::testing::WithParamInterface<RepeatCase> {};

TEST_P(AnimationRepeatTest, CompletesAfterItsRunsOnce) {
    const RepeatCase& row = GetParam();
    m_sprite->play(make("a", row.repeat), {row.repeatOverride, true});
    EXPECT_EQ(runUntilComplete(10000), row.completesAtMs);
    runUntilComplete(1000);
    EXPECT_LE(m_completions, 1);
    if (row.completesAtMs) {
        EXPECT_EQ(m_sprite->frameIndex(), 2) << "stays on its last frame";
    }
}

// One run lasts 3 × 100 = 300 ms. Repeating twice makes three runs, 900 ms. An override of 0 turns
// an endless animation into a single run of 300 ms, and an override of 1 turns a single run into
// two, 600 ms.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationRepeatTest,
                         ::testing::Values(RepeatCase{"PlaysOnce", 0, std::nullopt, 300.0},
                                           RepeatCase{"RepeatsTwice", 2, std::nullopt, 900.0},
                                           RepeatCase{"Forever", -1, std::nullopt, std::nullopt},
                                           RepeatCase{"OverrideRunsForeverOnce", -1, 0, 300.0},
                                           RepeatCase{"OverrideRepeatsOnce", 0, 1, 600.0}),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) {
                             return info.param.name;
                         });

// The overlay sleeps until the picture changes or the animation ends: the time foretold
// must be exactly when that happens, however the frames repeat a picture.
struct PictureChangeCase {
    const char* name;
    std::vector<int> sheetFrames;
    int repeat;
    double timeScale;
    // This is time as passed to the sprite, before timeScale is applied; changesInMs is measured
    // the same way.
    double playedMs;
    std::optional<double> changesInMs;
};

class AnimationPictureChangeTest : public AnimationTest,
                                   public ::testing::WithParamInterface<PictureChangeCase> {};

TEST_P(AnimationPictureChangeTest, IsForetoldToTheMillisecond) {
    const PictureChangeCase& row = GetParam();
    std::vector<AnimationFrameRef> frames;
    for (const int frame : row.sheetFrames)
        frames.push_back({"sheet", frame});
    ASSERT_TRUE(m_animations.create({"a", frames, 10, row.repeat}));
    m_sprite->play(*m_animations.find("a"));
    m_sprite->animation().setTimeScale(row.timeScale);
    m_sprite->updateAnimation(row.playedMs);

    const std::optional<double> foretold = m_sprite->animation().msUntilPictureChanges();
    ASSERT_EQ(foretold.has_value(), row.changesInMs.has_value());
    if (!foretold) {
        return;
    }
    EXPECT_NEAR(*foretold, *row.changesInMs, 1e-6);
    const int shown = m_sprite->frameIndex();
    // One millisecond before the foretold time nothing may have happened. The 2 ms that follow end
    // one millisecond after it.
    m_sprite->updateAnimation(*foretold - 1);
    EXPECT_EQ(m_sprite->frameIndex(), shown);
    EXPECT_EQ(m_completions, 0);
    m_sprite->updateAnimation(2);
    // When the last frames show the same picture, the index may stay as it is, and the completion
    // is then the awaited event.
    EXPECT_TRUE(m_sprite->frameIndex() != shown || m_completions == 1);
}

// Worked from 100 ms per frame: in "HeldPoseUntilTheEnd" the run ends at 300, so 150 remain after
// 150. "OnePictureEndingAfterARepeat" has two runs, 600 ms, less the 50 played. In "FasterTime" 20
// ms at double speed play 40, and the other 60 take 30 ms.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimationPictureChangeTest,
    ::testing::Values(PictureChangeCase{"EveryFrameNew", {0, 1, 2}, -1, 1, 30, 70.0},
                      PictureChangeCase{"HeldPose", {0, 0, 1}, -1, 1, 0, 200.0},
                      PictureChangeCase{"WrapsToAnotherPicture", {0, 1, 1}, -1, 1, 150, 150.0},
                      PictureChangeCase{"HeldPoseUntilTheEnd", {0, 1, 1}, 0, 1, 150, 150.0},
                      PictureChangeCase{"OnePictureEndingAfterARepeat", {0, 0, 0}, 1, 1, 50, 550.0},
                      PictureChangeCase{"OnePictureForever", {0, 0, 0}, -1, 1, 50, std::nullopt},
                      PictureChangeCase{"FasterTime", {0, 1}, -1, 2, 20, 30.0}),
    [](const ::testing::TestParamInfo<PictureChangeCase>& info) { return info.param.name; });

// The overlay sleeps until the first 60 Hz frame at or after the foretold change. Frame
// times are sums of rounded intervals, more so the longer Pomi runs, and every fifth frame a
// 24 fps picture falls due on the frame itself: it must change in that frame, not the next,
// or the wake was for nothing.
TEST_F(AnimationTest, ChangesInTheSixtyHertzFrameItIsForetoldFor) {
    // At 24 pictures per second one lasts about 41.67 ms, or 2.5 frames of 60 Hz. Changes
    // therefore fall by turns between two frames and right on one.
    ASSERT_TRUE(m_animations.create({"walk", {{"sheet", 0}, {"sheet", 1}, {"sheet", 2}}, 24, -1}));
    const double frameMs = 1000.0 / 60;
    // The later the start, the fewer digits a double has left for fractions of a millisecond, so
    // the intervals between ticks are rounded more coarsely.
    for (const double startMs : {0.0, 81234.5678, 3.6e6, 8.64e7}) {
        SCOPED_TRACE(startMs);
        // The false asks for a restart. The sprite is still playing "walk" from the previous start
        // time, and play would otherwise let it go on.
        m_sprite->play(*m_animations.find("walk"), {std::nullopt, false});
        FrameTimer timer;
        long frame = 0;
        const auto runFrame = [&] {
            m_sprite->updateAnimation(timer.tick(startMs + static_cast<double>(frame) * frameMs));
            ++frame;
        };
        runFrame();
        for (int change = 0; change < 240; ++change) {
            const double foretoldMs = m_sprite->animation().msUntilPictureChanges().value();
            // A foretold 41.67 ms is 2.5 frames and rounds up to 3. When the change falls on a
            // frame, rounding may give slightly more than 2, and the small subtraction keeps ceil
            // from making that 3.
            const auto framesAhead = static_cast<long>(std::ceil(foretoldMs / frameMs - 1e-9));
            const int shown = m_sprite->frameIndex();
            // This runs all but the last of the frames ahead, and the picture must hold in each of
            // them. The single frame after the loop must then change it.
            for (long i = 1; i < framesAhead; ++i) {
                runFrame();
                ASSERT_EQ(m_sprite->frameIndex(), shown) << "picture " << change << " came early";
            }
            runFrame();
            ASSERT_NE(m_sprite->frameIndex(), shown)
                << "picture " << change << " came after frame " << frame - 1 << ", foretold for it";
        }
    }
}

// Sprites that keep one beat change their pictures in the same updates, whenever each
// started: a second pet wakes the overlay no more often than the first.
TEST_F(AnimationTest, AnimationsStartedOnOneBeatChangeTogether) {
    const Animation& walk = make("walk", -1);
    double beatMs = 0;
    Sprite other(Vec2{}, m_textures.getOrMissing("sheet"), 0);
    m_sprite->setBeat(&beatMs);
    other.setBeat(&beatMs);
    const auto advance = [&](double ms) {
        // The shared beat moves before either sprite is updated, so both see the same time within
        // one step.
        beatMs += ms;
        m_sprite->updateAnimation(ms);
        other.updateAnimation(ms);
    };
    m_sprite->play(walk);
    advance(30);
    advance(7);
    other.play(walk);  // 37 ms later, within the first's first frame
    // Both have 100 - 37 = 63 ms left: the beat shortens the second sprite's first frame so that
    // it joins the first sprite's rhythm.
    EXPECT_DOUBLE_EQ(*other.animation().msUntilPictureChanges(),
                     *m_sprite->animation().msUntilPictureChanges());
    // 40 steps of 9 ms cover 360 ms, more than a whole run of 300, so the wrap to the first frame
    // is included.
    for (int i = 0; i < 40; ++i) {
        advance(9);
        EXPECT_DOUBLE_EQ(*other.animation().msUntilPictureChanges(),
                         *m_sprite->animation().msUntilPictureChanges())
            << "after " << (i + 1) * 9 << " ms more";
    }
    // Without a beat, the first frame is whole.
    Sprite alone(Vec2{}, m_textures.getOrMissing("sheet"), 0);
    alone.play(walk);
    EXPECT_DOUBLE_EQ(*alone.animation().msUntilPictureChanges(), 100);
}

TEST_F(AnimationTest, SpeedFactorAndPause) {
    m_sprite->play(make("a", 0));
    m_sprite->animation().setTimeScale(2);
    // At double speed 50 ms count as 100, just enough to reach the second frame.
    m_sprite->updateAnimation(50);
    EXPECT_EQ(m_sprite->frameIndex(), 1);

    m_sprite->animation().pause();
    EXPECT_TRUE(m_sprite->animation().isPaused());
    m_sprite->updateAnimation(1000);
    EXPECT_EQ(m_sprite->frameIndex(), 1) << "paused on its frame";
    EXPECT_EQ(m_completions, 0);

    m_sprite->animation().resume();
    // The paused second is not made up for. Two frames of 100 ms remain, which take 100 ms at
    // double speed.
    EXPECT_EQ(runUntilComplete(1000), 100.0);
}

TEST_F(AnimationTest, PlayingTheSameAnimationAgainGoesOnUnlessARestartIsAsked) {
    const Animation& a = make("a", -1);
    m_sprite->play(a);
    m_sprite->updateAnimation(150);
    // play returns whether it started the animation. By default the same one goes on undisturbed,
    // here in its second frame after 150 ms.
    EXPECT_FALSE(m_sprite->play(a));
    EXPECT_EQ(m_sprite->frameIndex(), 1);
    EXPECT_TRUE(m_sprite->play(a, {std::nullopt, false}));
    EXPECT_EQ(m_sprite->frameIndex(), 0);
}

TEST_F(AnimationTest, AnimationWithoutFramesLeavesThePictureAlone) {
    m_sprite->play(make("a", -1));
    m_sprite->updateAnimation(150);
    // Creating succeeds even though the only frame is dropped, so an animation in the store can be
    // empty and play has to cope with it.
    ASSERT_TRUE(m_animations.create({"empty", {{"gone", 0}}, 10, -1}));
    EXPECT_FALSE(m_sprite->play(*m_animations.find("empty")));
    EXPECT_EQ(m_sprite->frameIndex(), 1);
    // The refused play leaves "a" as the current animation, not just its picture on show.
    EXPECT_EQ(m_sprite->animation().current()->key(), "a");
}

}  // namespace
}  // namespace pomi::engine2d
