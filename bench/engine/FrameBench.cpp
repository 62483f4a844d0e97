/*
 * Times one step of the 2D engine with 1, 10 or 100 walking sprites. A sheet drawn in memory, a
 * clock that stands still and a fixed random seed take the place of outside input, so that no file
 * or real time enters the work. The engine is started with the scene and the loader finished
 * first, then come untimed steps, then the timed ones.
 */
#include <benchmark/benchmark.h>

#include "engine2d/Engine.h"
#include "engine2d/SeededRandom.h"

namespace {

using namespace pomi::engine2d;

// A 4-frame sheet of 256 × 256 frames with a 120 × 200 opaque figure in each.
class SheetDecoder final : public ImageDecoder {
public:
    // The path and the scale are ignored. The figure moves 2 pixels right per frame: frame 0 fills
    // columns 68 to 187, frame 3 columns 74 to 193, both inside the 256 of a frame.
    DecodeResult decode(const std::string&, double) const override {
        Picture sheet{1024, 256, std::vector<std::uint32_t>(std::size_t{1024} * 256, 0)};
        for (int frame = 0; frame < 4; ++frame) {
            for (int y = 56; y < 256; ++y) {
                for (int x = 68 + frame * 2; x < 188 + frame * 2; ++x) {
                    // Frames lie side by side in rows of 1024 pixels: frame 1, y 56, x 70 is index
                    // 57344 + 326 = 57670.
                    sheet.pixels[static_cast<std::size_t>(y) * 1024 +
                                 static_cast<std::size_t>(frame * 256 + x)] = 0xff806040;
                }
            }
        }
        return DecodedPicture{sheet};
    }
};

class StillClock final : public WallClock {
public:
    double nowMs() const override { return 0; }
};

// Walkers on a floor, falling first, then walking with gravity on: each frame runs the
// animations, the physics steps with floor contacts, and the draw list.
class WalkScene final : public Scene {
public:
    explicit WalkScene(int count) : m_count(count) {}
    void preload(Engine& engine) override {
        engine.loader().spriteSheet("pet", "/pet.png", {256, 256, {}});
    }
    void create(Engine& engine) override {
        engine.animations().create(
            {"walk-pet", {{"pet", 0}, {"pet", 1}, {"pet", 2}, {"pet", 3}}, 24, -1});
        engine.physics().addStaticBody({0, 1000, 4000, 80});
        for (int i = 0; i < m_count; ++i) {
            Sprite& sprite = engine.addSprite({100.0 + i * 30, 200}, "pet");
            sprite.setScale({0.6, 0.6});
            sprite.setInteractive(true);
            sprite.enableBody().setVelocityX(57);
            engine.play(sprite, "walk-pet");
        }
    }
    void update(Engine&, double, double) override {}

private:
    int m_count;
};

void BM_FrameStep(benchmark::State& state) {
    const SheetDecoder decoder;
    SeededRandom random(1);
    StillClock clock;
    EngineDef def;
    def.loading.renderScale = 0.6;
    Engine engine(def, decoder, random, clock);
    WalkScene scene(static_cast<int>(state.range(0)));
    engine.start(scene);
    engine.loader().finish();
    double now = 0;
    // 120 steps of 1/60 second make two simulated seconds that stay out of the timing.
    for (int warmUp = 0; warmUp < 120; ++warmUp)
        engine.step(now += 1000.0 / 60);

    for (auto _ : state) {
        engine.step(now += 1000.0 / 60);
        benchmark::DoNotOptimize(engine.drawList().items().data());
    }
    // Read after the loop, so it tells of the last step only.
    state.counters["changed_rects"] = static_cast<double>(engine.drawList().changed().size());
}
BENCHMARK(BM_FrameStep)->Arg(1)->Arg(10)->Arg(100);

}  // namespace
