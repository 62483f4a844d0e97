// What an import costs: a pack of the 46 standard pictures (128 px, drawn by the art tool)
// read from its zip, mapped, its frames placed, encoded and written, its record appended.
// Counters: the frames an imported pet keeps (once each) and the pixels they hold when the
// overlay has them ready to draw (4 bytes a pixel, at scale 1).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "TestPacks.h"
#include "petimport/PackImport.h"

namespace {

namespace fs = std::filesystem;
using namespace pomi::petimport;

void importStandardPack(benchmark::State& state) {
    const fs::path root = testing::freshFolder("bench");
    const fs::path pack = root / "Kuro.zip";
    testing::writeFile(pack, testing::zipArchive(testing::standardPictures("Pack/img/Kuro")));
    const auto write = [](const fs::path& path, std::string_view bytes) {
        testing::writeFile(path, std::string(bytes));
        return pomi::Status::success();
    };
    std::size_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(root / "config");
        fs::create_directories(root / "config");
        state.ResumeTiming();
        const ImportOutcome outcome = importPack({pack, root / "config", {}, {}}, write);
        benchmark::DoNotOptimize(outcome);
    }
    for (const auto& entry : fs::directory_iterator(root / "config" / "pets" / "Kuro")) {
        (void)entry;
        ++frames;
    }
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["pixel_KiB"] = static_cast<double>(frames * 128 * 128 * 4) / 1024;
    state.counters["pack_KiB"] = static_cast<double>(fs::file_size(pack)) / 1024;
    fs::remove_all(root);
}
BENCHMARK(importStandardPack)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);  // the art tool draws the pack
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
