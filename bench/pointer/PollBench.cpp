// Cost of one cursor poll of the pet overlay on a real X server, as Pomi makes it: the
// command get_mouse_position through the host's command surface, the hit test on the
// reply, and the click-through switch of the overlay window. Needs an X display: run it
// under scripts/headless-desktop.sh with DISPLAY set (bench/pointer/pointer_bench.sh does).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <memory>

#include "WindowPageHost.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/CursorIdle.h"
#include "app/cmd/EventBus.h"
#include "app/cmd/OwnCommands.h"
#include "app/cmd/WindowRequests.h"
#include "app/conf/ConfigFolder.h"
#include "app/log/Logger.h"
#include "app/tray/TrayIcon.h"
#include "app/utils/OverlayPlacement.h"
#include "app/utils/WindowControl.h"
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

// The overlay page's host, counting the replies that have come back.
class CountingHost final : public engine::PageHost {
public:
    explicit CountingHost(engine::PageHost& host) : m_host(host) {}
    const std::string& windowLabel() const override { return m_host.windowLabel(); }
    void invoke(const std::string& command, engine::Json args, Reply reply) override {
        m_host.invoke(command, std::move(args),
                      [this, reply = std::move(reply)](const engine::CommandReply& r) {
                          ++replies;
                          reply(r);
                      });
    }
    engine::Subscription listen(const std::string& event, EventListener listener) override {
        return m_host.listen(event, std::move(listener));
    }
    void emitToAll(const std::string& event, const engine::Json& payload) override {
        m_host.emitToAll(event, payload);
    }
    void emitTo(const std::string& label, const std::string& event,
                const engine::Json& payload) override {
        m_host.emitTo(label, event, payload);
    }
    engine::HostLog& hostLog() override { return m_host.hostLog(); }
    engine::Console& console() override { return m_host.console(); }
    long replies = 0;

private:
    engine::PageHost& m_host;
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
    auto folder = app::conf::ConfigFolder::locate(*desktop);
    if (!folder) {
        state.SkipWithError(folder.error().c_str());
        return;
    }
    log::Logger logger;
    app::WindowRegistry windows;
    app::WindowFactory factory{windows, *desktop};
    app::TrayIcon tray{QIcon()};
    app::WindowControl control{windows, factory, tray, logger, [] { return std::string("dark"); }};
    app::OverlayPlacement placement{windows, factory, *desktop, logger};
    app::CursorIdle cursorIdle{*desktop};
    app::CommandSurface commands{*QThreadPool::globalInstance(), logger};
    app::registerOwnCommands(
        commands, app::OwnCommandServices{control, placement, windows, *desktop, logger, cursorIdle,
                                          folder.value(), [] {}});
    app::registerWindowRequests(commands, windows);
    factory.createPetOverlayWindow();
    app::EventBus events;
    app::WindowPageHost pageHost(app::kPetOverlayLabel, commands, events);
    CountingHost host(pageHost);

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

    for (auto _ : state) {
        const long expected = host.replies + 2;  // the cursor, then the switch
        clock.now += engine::PollingInputManager::POLL_INTERVAL_MS;
        input.checkIsMouseInOnPet();
        while (host.replies < expected)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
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
