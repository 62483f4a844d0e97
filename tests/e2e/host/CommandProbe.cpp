// Asks the host's command surface one command without arguments, on the X display named
// by DISPLAY, and prints the JSON reply: what pomi's pages would be told. The host's log
// lines go to standard error.
//
//   host_command_probe <command>
#include <QApplication>
#include <QIcon>
#include <QThreadPool>
#include <iostream>
#include <memory>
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

// Returns the exit status, so that main can report and leave in one statement.
int fail(const std::string& message) {
    std::cerr << "host_command_probe: " << message << '\n';
    return 1;
}

}  // namespace

// Builds the host's services, sends the one command and runs the event loop until the reply ends
// it. The exit status is 0 only for a successful reply.
int main(int argc, char** argv) {
    using namespace pomi;
    if (argc != 2) {
        return fail("usage: host_command_probe <command>");
    }
    // Copied before QApplication is built, since that may remove arguments it recognises from
    // argv.
    const std::string command = argv[1];
    // The probe shows no window; the desktop is read over the X11 backend's own connection.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so QT_QPA_PLATFORM has to be set by now.
    QApplication application(argc, argv);

    auto connected = platform::x11::X11Desktop::connect();
    if (!connected) {
        return fail(connected.error());
    }
    // value() on an rvalue moves the pointer out; `connected` must not be read for its value
    // afterwards.
    const std::unique_ptr<platform::Desktop> desktop = std::move(connected).value();
    const auto folder = app::conf::ConfigFolder::locate(*desktop);
    if (!folder) {
        return fail(folder.error());
    }

    log::Logger logger;
    logger.addSink([](log::Level, const std::string& line) { std::cerr << line << '\n'; });
    // From here on the order of declaration matters: locals are destroyed in reverse, so each
    // service goes before the ones it was given.
    app::WindowRegistry windows;
    app::WindowFactory factory{windows, *desktop};
    app::TrayIcon tray{QIcon()};
    // The theme is read from the settings at each call of this function, not once at start.
    app::WindowControl control = app::WindowControl(windows, factory, tray, *desktop, logger, [&] {
        return app::conf::readHostSettings(folder.value(), logger).theme;
    });
    app::OverlayPlacement placement{windows, factory, *desktop, logger};
    app::CursorIdle cursorIdle{*desktop};
    app::CommandSurface commands{*QThreadPool::globalInstance(), logger};
    app::registerOwnCommands(
        commands, app::OwnCommandServices{control, placement, windows, *desktop, logger, cursorIdle,
                                          folder.value(), [] { QCoreApplication::exit(0); }});

    // Stays 1 unless a successful reply arrives, so a loop ended by the exit callback alone still
    // counts as a failure; the value exec() returns is not used.
    int status = 1;
    commands.invoke(
        command, app::Json::object(),
        [&](const app::CommandResult& reply) {
            if (reply) {
                std::cout << reply.value().dump() << '\n';
                status = 0;
            } else {
                std::cerr << "host_command_probe: " << command << " failed: " << reply.error()
                          << '\n';
            }
            QCoreApplication::quit();
        },
        app::kPetOverlayLabel);
    QApplication::exec();
    return status;
}
