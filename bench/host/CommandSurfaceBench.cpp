// Cost of the two queries the pet overlay polls, asked through the host's command surface
// on a real X server, as a page asks them: invoke, then the reply on the UI thread. Needs
// an X display: run it under scripts/headless-desktop.sh with DISPLAY set (bench/host/
// host_bench.sh does).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <memory>
#include <optional>
#include <string>

#include "app/cmd/CommandSurface.h"
#include "app/cmd/CursorIdle.h"
#include "app/cmd/OwnCommands.h"
#include "app/conf/ConfigFolder.h"
#include "app/conf/HostSettings.h"
#include "app/log/Logger.h"
#include "app/tray/TrayIcon.h"
#include "app/utils/OverlayPlacement.h"
#include "app/utils/WindowControl.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "platform/x11/X11Desktop.h"

namespace {

using namespace pomi;

// The host's command surface with its own commands, over the X11 desktop.
struct CommandHost {
    std::unique_ptr<platform::Desktop> desktop;
    app::conf::ConfigFolder folder;
    log::Logger logger;
    app::WindowRegistry windows;
    app::WindowFactory factory{windows, *desktop};
    app::TrayIcon tray{QIcon()};
    app::WindowControl control =
        app::WindowControl(windows, factory, tray, *desktop, logger,
                           [this] { return app::conf::readHostSettings(folder, logger).theme; });
    app::OverlayPlacement placement{windows, factory, *desktop, logger};
    app::CursorIdle cursorIdle{*desktop};
    app::CommandSurface commands{*QThreadPool::globalInstance(), logger};

    CommandHost(std::unique_ptr<platform::Desktop> x11, app::conf::ConfigFolder configFolder)
        : desktop(std::move(x11)), folder(std::move(configFolder)) {
        app::registerOwnCommands(
            commands, app::OwnCommandServices{control, placement, windows, *desktop, logger,
                                              cursorIdle, folder, [] {}});
    }

    // Invokes a command and runs the event loop until its reply arrives.
    app::CommandResult call(const std::string& name) {
        std::optional<app::CommandResult> reply;
        commands.invoke(
            name, app::Json::object(), [&](const app::CommandResult& r) { reply = r; },
            app::kPetOverlayLabel);
        while (!reply) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return *std::move(reply);
    }
};

void runCommand(benchmark::State& state, const std::string& name) {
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
    CommandHost host(std::move(desktop), std::move(folder).value());
    for (auto _ : state) {
        const app::CommandResult reply = host.call(name);
        if (!reply) {
            state.SkipWithError(reply.error().c_str());
            return;
        }
        benchmark::DoNotOptimize(reply.value());
    }
}

// Asked at most every 50 ms while the pet may be stroked.
void getMousePosition(benchmark::State& state) {
    runCommand(state, "get_mouse_position");
}
BENCHMARK(getMousePosition);

void getUserIdleMs(benchmark::State& state) {
    runCommand(state, "get_user_idle_ms");
}
BENCHMARK(getUserIdleMs);

}  // namespace

int main(int argc, char** argv) {
    // No window of Qt's own: the desktop is read over the X11 backend's connection.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
