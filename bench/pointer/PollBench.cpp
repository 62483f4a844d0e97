// Cost of one cursor poll of the pet overlay on a real X server, as Pomi makes it: the
// cursor read through the page's host, the hit test, and the click-through switch of the
// overlay window. Needs an X display: run it
// under scripts/headless-desktop.sh with DISPLAY set (bench/pointer/pointer_bench.sh does).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThreadPool>
#include <memory>

#include "WindowPageHost.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/EventBus.h"
#include "app/log/Logger.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "engine/input/PollingInputManager.h"
#include "platform/x11/X11Desktop.h"

namespace {

using namespace pomi;

class SteppedClock final : public engine2d::WallClock {
public:
    double nowMs() const override { return now; }
    double now = 1'000'000;
};

engine2d::Frame petFrame() {
    engine2d::Frame frame;
    frame.width = 256;
    frame.height = 256;
    return frame;
}

void cursorPoll(benchmark::State& state) {
    auto connected = platform::x11::X11Desktop::connect();
    if (!connected) {
        state.SkipWithError(connected.error().c_str());
        return;
    }
    std::unique_ptr<platform::Desktop> desktop = std::move(connected).value();
    log::Logger logger;
    app::WindowRegistry windows;
    app::WindowFactory factory{windows, *desktop};
    app::CommandSurface commands{*QThreadPool::globalInstance(), logger};
    factory.createPetOverlayWindow();
    app::EventBus events;
    app::DesktopEvents desktopEvents{*desktop};
    QWidget* overlay = windows.find(app::kPetOverlayLabel);
    if (overlay == nullptr) {
        state.SkipWithError("no overlay window");
        return;
    }
    app::WindowPageHost host(
        app::kPetOverlayLabel, commands, events,
        app::WindowPageHost::Direct{*overlay, *desktop, desktopEvents, logger});

    // Pomi at the default scale on the floor of a 1920x1080 monitor.
    engine2d::Texture texture(
        "pet", std::make_shared<const engine2d::FrameSet>(engine2d::FrameSet{petFrame()}));
    engine2d::Sprite sprite({960, 1040}, texture, 0);
    sprite.setScale({0.6, 0.6});
    engine::Pet pet(sprite);
    engine::VirtualDesktop layout;
    layout.monitors.emplace_back();
    SteppedClock clock;
    engine::PollingInputManager input(host, clock, engine::LayoutMapping{}, layout);
    input.setPets({&pet});

    // The cursor is read and the switch made within the call.
    for (auto _ : state) {
        clock.now += engine::PollingInputManager::POLL_INTERVAL_MS;
        input.checkIsMouseInOnPet();
    }
}
BENCHMARK(cursorPoll)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
