// Cost of the X11 desktop's queries, each a fresh round trip to the server. Needs an X
// display: run it under scripts/headless-desktop.sh with DISPLAY set.
#include <benchmark/benchmark.h>

#include "platform/x11/X11Desktop.h"

namespace {

using pomi::platform::x11::X11Desktop;

template <class Query>
void runQuery(benchmark::State& state, Query query) {
    auto connected = X11Desktop::connect();
    if (!connected) {
        state.SkipWithError(connected.error().c_str());
        return;
    }
    const auto desktop = std::move(connected).value();
    for (auto _ : state) {
        benchmark::DoNotOptimize(query(*desktop));
    }
}

// Polled up to 20 times a second while the pet may be stroked.
void cursorPosition(benchmark::State& state) {
    runQuery(state, [](X11Desktop& desktop) { return desktop.cursorPosition(); });
}
BENCHMARK(cursorPosition);

void monitors(benchmark::State& state) {
    runQuery(state, [](X11Desktop& desktop) { return desktop.monitors(); });
}
BENCHMARK(monitors);

// Reads every managed window's struts.
void workAreaNear(benchmark::State& state) {
    runQuery(state, [](X11Desktop& desktop) { return desktop.workAreaNear({960, 540}); });
}
BENCHMARK(workAreaNear);

}  // namespace

BENCHMARK_MAIN();
