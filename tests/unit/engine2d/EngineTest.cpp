/*
 * Runs the engine without a window: a scene, an in-memory decoder, a fixed clock and a seeded
 * random source are handed in, and step is called with made-up frame times. The scene logs its
 * callbacks in order, so one comparison proves the path from preload through loading and create to
 * the landing. The remaining tests cover the random source and the parsing of its seed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "engine2d/Engine.h"
#include "engine2d/SeededRandom.h"

namespace pomi::engine2d {
namespace {

// Wall time stands still, so the pet can only move by the frame times given to step.
class FixedClock final : public WallClock {
public:
    double nowMs() const override { return 0; }
};

// Drops a pet onto a floor: preload queues its picture, create adds it.
class DropScene final : public Scene {
public:
    void preload(Engine& engine) override {
        calls.emplace_back("preload");
        engine.loader().image("pet", "/pet.png");
    }
    void create(Engine& engine) override {
        // Records whether the picture had been delivered by the time create ran, which fails the
        // test if create comes too early.
        calls.emplace_back(engine.textures().exists("pet") ? "create with picture"
                                                           : "create without picture");
        pet = &engine.addSprite({100, 0}, "pet");
        pet->enableBody();
        engine.physics().addStaticBody({0, 500, 1000, 80});
        engine.physics().setTouchFromAboveHandler([this](Sprite& sprite, const StaticBody&) {
            // With gravity off the pet stays where it landed, and the log holds a single "landed".
            sprite.body()->setAllowGravity(false);
            calls.emplace_back("landed");
        });
    }
    void update(Engine&, double, double deltaMs) override { frameTimeMs += deltaMs; }

    std::vector<std::string> calls;
    // Owned by the engine; not to be used after destroySprite.
    Sprite* pet = nullptr;
    double frameTimeMs = 0;
};

TEST(Engine, RunsTheSceneFromPreloadToLandingInFrameTime) {
    testing::MemoryDecoder decoder;
    decoder.add("/pet.png", testing::opaquePicture(50, 40));
    SeededRandom random(1);
    FixedClock clock;
    Engine engine({}, decoder, random, clock);
    DropScene scene;
    engine.start(scene);
    // Waits for the queued picture, so the steps below do not depend on how fast it is decoded.
    engine.loader().finish();

    double now = 0;
    // 120 frames are two seconds, ample for a fall of 500 pixels.
    for (int frame = 0; frame < 120; ++frame)
        engine.step(now += 1000.0 / 60);

    EXPECT_EQ(scene.calls, (std::vector<std::string>{"preload", "create with picture", "landed"}));
    EXPECT_DOUBLE_EQ(scene.pet->position().y, 500);
    EXPECT_NEAR(scene.frameTimeMs, 119 * 1000.0 / 60, 1e-6) << "the first frame has no delta";
    ASSERT_EQ(engine.drawList().items().size(), 1u);
    // A 50 × 40 picture standing on (100, 500) covers x 75..125, y 460..500.
    EXPECT_EQ(engine.drawList().items()[0].target, (Rect{75, 460, 50, 40}));
    engine.step(now += 1000.0 / 60);
    EXPECT_TRUE(engine.drawList().changed().empty()) << "a pet at rest repaints nothing";

    engine.destroySprite(*scene.pet);
    engine.step(now += 1000.0 / 60);
    EXPECT_TRUE(engine.sprites().empty());
    // The step after the destruction repaints the place the pet has left.
    EXPECT_EQ(engine.drawList().changed(), (std::vector<PixelRect>{{75, 460, 50, 40}}));
}

TEST(SeededRandom, SameSeedSameNumbersInTheUnitInterval) {
    SeededRandom a(42);
    SeededRandom b(42);
    SeededRandom c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
        // The sequences of different seeds may share single numbers, so one difference in the 1000
        // draws is enough.
        differs = differs || x != c.next();
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, ASeedIsReadFromADecimalNumberAlone) {
    EXPECT_EQ(seedFromText("0"), std::optional<std::uint64_t>{0});
    EXPECT_EQ(seedFromText("17"), std::optional<std::uint64_t>{17});
    EXPECT_EQ(seedFromText("18446744073709551615"),
              std::optional<std::uint64_t>{18446744073709551615ull});
    // The last text is 2^64, one more than the largest value accepted above; it must be refused,
    // not wrapped to 0.
    for (const char* text : {"", " 17", "17 ", "-1", "+1", "0x11", "17a", "18446744073709551616"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(seedFromText(text), std::nullopt);
    }
}

}  // namespace
}  // namespace pomi::engine2d
