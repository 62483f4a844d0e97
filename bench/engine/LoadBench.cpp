/*
 * Times loading one pet's pictures from disk through decoder, loader and texture store, for
 * several scales and pets. Each iteration builds the stores, loader and registry afresh, has the
 * registry ask for the pictures, lets the loader finish, and then tallies what the store holds.
 * The figures reported at the end come from the last iteration.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/AnimationRegistry.h"
#include "engine/BuiltInPets.h"
#include "engine2d/AnimationStore.h"
#include "engine2d/Loader.h"
#include "engine2d/TextureStore.h"
#include "overlay/QtImageDecoder.h"

namespace {

using namespace pomi;

// Drops every message, so that writing a log adds nothing to the measured time.
class SilentLog final : public engine::HostLog {
public:
    void error(std::string_view) override {}
    void info(std::string_view) override {}
    void errorOnce(std::string_view) override {}
    void infoOnce(std::string_view) override {}
};

// Loads every picture of one built-in pet (the overlay holds one pet at a time) from media/
// in the source tree with Qt's reader, at the scale given in hundredths (above 1 from the
// finer copies). Reports what the frames hold once loaded.
void BM_LoadBuiltInPet(benchmark::State& state) {
    const std::string root = POMI_SOURCE_DIR;
    const engine::PetDefinition pet =
        engine::builtInPets().at(static_cast<std::size_t>(state.range(1)));
    state.SetLabel(pet.name);
    // One picture stands for the whole set: without it the run ends before the timed loop.
    if (!std::filesystem::exists(root + "/media/" + pet.name + "/sit/frame_00.png")) {
        state.SkipWithError("the pet's pictures are not in media/");
        return;
    }
    // 60 becomes 0.6, 300 becomes 3.
    const double scale = static_cast<double>(state.range(0)) / 100;
    const overlay::QtImageDecoder decoder(root);
    std::size_t held = 0;
    std::size_t full = 0;
    std::size_t textures = 0;
    std::vector<std::string> failures;
    for (auto _ : state) {
        // Emptied each time, or a picture that fails in all three iterations would be counted
        // three times.
        failures.clear();
        engine2d::TextureStore store;
        engine2d::AnimationStore animations(store);
        engine2d::Loader loader(store, decoder, {2, scale});
        loader.setErrorHandler([&failures](const std::string& key, const std::string& error) {
            failures.push_back(key + ": " + error);
        });
        SilentLog log;
        engine::AnimationRegistry registry(24, log);
        registry.setAnimationRegistry(&loader, &store, &animations);
        registry.setSpriteConfig({pet});
        registry.loadAllSpriteSheet();
        loader.start();
        loader.finish();

        // The tally has to happen inside the loop, since the store dies with the iteration.
        held = store.pixelBytes();
        full = 0;
        textures = 0;
        std::unordered_set<const engine2d::FrameSet*> seen;
        for (const auto& [name, definition] : pet.states) {
            for (std::size_t i = 0; i < definition.frames->size(); ++i) {
                const auto* texture = store.find(pet.name + "-" + name + "-" + std::to_string(i));
                // An index without a texture is left out of both the count and the size.
                if (!texture)
                    continue;
                ++textures;
                // Textures that share one frame set add its pixels once; sets are told apart by
                // address.
                if (!seen.insert(texture->frames().get()).second)
                    continue;
                // Four bytes a pixel: a 256 by 256 frame adds 262144 bytes.
                full += static_cast<std::size_t>(texture->frame(0).width) *
                        texture->frame(0).height * 4;
            }
        }
        benchmark::DoNotOptimize(held);
    }
    for (const std::string& failure : failures)
        std::fprintf(stderr, "%s\n", failure.c_str());
    state.counters["textures"] = static_cast<double>(textures);
    state.counters["failed"] = static_cast<double>(failures.size());
    // Megabytes of 1,000,000 bytes, not 1,048,576.
    state.counters["held_MB"] = static_cast<double>(held) / 1e6;
    state.counters["uncropped_full_size_MB"] = static_cast<double>(full) / 1e6;
}
// Scale in hundredths, then the pet: Pomi, Mochi, Fern.
BENCHMARK(BM_LoadBuiltInPet)
    ->Args({300, 0})
    ->Args({150, 0})
    ->Args({100, 0})
    ->Args({60, 0})
    ->Args({60, 1})
    ->Args({60, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

}  // namespace
