#include "PomiApplication.h"

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QSystemTrayIcon>
#include <QThreadPool>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>

#include "ApplicationExit.h"
#include "DesktopEvents.h"
#include "FullScreenWatcher.h"
#include "MonitorChangeWatcher.h"
#include "NativeDesktop.h"
#include "OverlayView.h"
#include "WindowPages.h"
#include "app/cmd/AddressRequests.h"
#include "app/cmd/AppRequests.h"
#include "app/cmd/AutostartRequests.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/CursorIdle.h"
#include "app/cmd/DialogRequests.h"
#include "app/cmd/EventBus.h"
#include "app/cmd/EventRequests.h"
#include "app/cmd/FileRequests.h"
#include "app/cmd/LogRequest.h"
#include "app/cmd/OverlayVisibilityEvents.h"
#include "app/cmd/OwnCommands.h"
#include "app/cmd/PetImportRequests.h"
#include "app/cmd/StoreRequests.h"
#include "app/cmd/WindowRequests.h"
#include "app/conf/ConfigFolder.h"
#include "app/conf/DefaultFiles.h"
#include "app/conf/FileStoreRegistry.h"
#include "app/conf/HostSettings.h"
#include "app/log/LogFile.h"
#include "app/log/Logger.h"
#include "app/log/Targets.h"
#include "app/tray/TrayHandler.h"
#include "app/tray/TrayIcon.h"
#include "app/update/SystemInstaller.h"
#include "app/update/UpdateCheck.h"
#include "app/utils/OverlayPlacement.h"
#include "app/utils/QtMessageBox.h"
#include "app/utils/QtMessageLog.h"
#include "app/utils/WindowControl.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "engine/host/AppEvent.h"
#include "engine/host/CommandNames.h"
#include "platform/OverlaySurface.h"
#include "settings/frontend/QtScheduler.h"
#include "settings/state/FileLocalStorage.h"

namespace pomi::app {

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "Pomi cannot start: " << message << std::endl;
    endProcess(EXIT_FAILURE);
}

void prepareEnvironment() {
    // A web view (Microsoft Edge WebView2) started by this process or by a program Pomi
    // starts, which inherits the variable, draws with the GPU even where the GPU blocklist
    // would turn acceleration off. Pomi draws its own windows with Qt and starts no web view,
    // so the variable changes nothing in Pomi itself.
    qputenv("WEBVIEW2_ADDITIONAL_BROWSER_ARGUMENTS", "--ignore-gpu-blocklist");
}

// Qt's own event loop rather than GLib's. Under GLib, Qt sends what a timer asked of the X
// server (the overlay's shape when the compositor goes) only once some other event wakes
// the loop, which for a sleeping pet may be never; its own loop sends it on every turn.
// True when Pomi made the choice, to be taken back once the loop is made: programs that
// Pomi starts choose for themselves.
bool chooseQtEventLoop() {
    if (qEnvironmentVariableIsSet("QT_NO_GLIB"))
        return false;
    qputenv("QT_NO_GLIB", "1");
    return true;
}

// Everything the running host owns, in the order it is built.
struct Host {
    const AppConfig& config;
    std::unique_ptr<platform::Desktop> desktop;
    conf::ConfigFolder folder;
    log::Logger logger;
    EventBus events;
    conf::FileStoreRegistry stores;
    QtMessageBox messageBox;
    TrayIcon tray;
    WindowRegistry windows;
    WindowFactory factory{windows, *desktop};
    WindowControl windowControl = WindowControl(windows, factory, tray, *desktop, logger, [this] {
        return conf::readHostSettings(folder, logger).theme;
    });
    TrayHandler trayHandler{windowControl, windows, logger, [this] { exitApplication(tray); }};
    OverlayPlacement placement{windows, factory, *desktop, logger};
    CursorIdle cursorIdle{*desktop};
    DesktopEvents desktopEvents{*desktop};
    CommandSurface commands{*QThreadPool::globalInstance(), logger};
    settings::FileLocalStorage localStorage{
        settings::FileLocalStorage::defaultFile(),
        [this](const std::string& problem) { logger.error(log::target::kPomi, problem); }};
    settings::QtScheduler scheduler;
    WindowPages pages{
        commands,  events,
        *desktop,  desktopEvents,
        logger,    localStorage,
        scheduler, settings::FrontEndViews{overlayViewFactory(), settingsPageFactory()}};
    std::unique_ptr<MonitorChangeWatcher> monitorWatcher;
    std::unique_ptr<FullScreenWatcher> fullScreenWatcher;
    EventBus::Handle fullScreenAsked;
    std::unique_ptr<QSocketNotifier> overlaySurfaceEvents;
    std::unique_ptr<platform::WorkAreaWatch> workAreaWatch;
    std::unique_ptr<QSocketNotifier> workAreaEvents;
    update::SystemInstaller installer;
    update::UpdateCheck updateCheck{update::UpdateSettings{.endpoint = config.updateEndpoint,
                                                           .publicKey = config.updatePublicKey,
                                                           .currentVersion = config.version,
                                                           .productName = config.productName},
                                    logger, messageBox, installer,
                                    [this] { exitApplication(tray); }};

    Host(const AppConfig& appConfig, std::unique_ptr<platform::Desktop> nativeDesktop,
         conf::ConfigFolder configFolder)
        : config(appConfig),
          desktop(std::move(nativeDesktop)),
          folder(std::move(configFolder)),
          tray(QIcon(QStringLiteral(":/icons/pomi.png"))) {}

    void openLog() {
        auto file = log::LogFile::open(folder.filePath("Pomi.log"));
        if (file) {
            logger.addSink([file = file.value()](log::Level level, const std::string& line) {
                file->write(level, line);
            });
        } else {
            // A log that cannot be written is no reason to refuse the pet.
            logger.addSink(log::writeToStandardError);
        }
        logger.addSink(log::writeToStandardOutput);
        logger.addSink([this](log::Level level, const std::string& line) {
            events.emitToAll("log://log",
                             Json{{"message", line}, {"level", static_cast<int>(level)}});
        });
        if (!file) {
            logger.error(log::target::kPomi,
                         file.error() + "; logging to the standard error stream instead");
        }
    }

    void registerRequests() {
        registerOwnCommands(
            commands, OwnCommandServices{windowControl, placement, windows, *desktop, logger,
                                         cursorIdle, folder, [this] { exitApplication(tray); }});
        registerStoreRequests(commands, stores);
        registerAutostartRequests(
            commands, *desktop,
            AutostartEntry{
                config.productName,
                // UTF-16 in: on Windows a path made from narrow text
                // would be read in the ANSI code page, not as UTF-8.
                std::filesystem::path(QCoreApplication::applicationFilePath().toStdU16String()),
                config.autostartArgs});
        registerLogRequest(commands, logger);
        registerWindowRequests(commands, windows, *desktop);
        registerEventRequests(commands, events);
        registerFileRequests(commands);
        registerDialogRequests(commands, messageBox);
        registerAppRequests(commands, config.version);
        registerAddressRequests(commands, *desktop);
        registerPetImportRequests(commands, folder, logger);
    }

    void setUp() {
        for (const char* name : {"settings.json", "pets.json"}) {
            if (const Status status =
                    conf::ensureDefaultFile(name, folder, stores, logger, std::cout);
                !status) {
                fail(status.error());
            }
        }
        if (const Status status = placement.placeAtStartUp(); !status) {
            fail(status.error());
        }
    }

    // A monitor added, removed, moved or resized while Pomi runs, or a panel that came, went
    // or moved: once things are quiet, the overlay is placed again and rebuilt, so the pet
    // never walks on a monitor that is gone nor sleeps on a panel.
    void watchMonitors() {
        monitorWatcher = std::make_unique<MonitorChangeWatcher>(
            [this] { return readMonitorArrangement(*desktop); },
            [this](bool monitorsChanged) {
                logger.info(log::target::kUtils,
                            std::string(monitorsChanged ? "Monitor arrangement changed"
                                                        : "Work area changed") +
                                ": placing the pet overlay again and reloading the pets");
                commands.invoke(
                    engine::command::kRepositionMainWindow, Json::object(),
                    [this](const CommandResult& placed) {
                        if (!placed) {
                            logger.error(log::target::kUtils,
                                         "Placing the pet overlay after a monitor change failed: " +
                                             placed.error());
                            return;
                        }
                        events.emitToAll(engine::appEventText(engine::AppEvent::PetReload),
                                         Json::object());
                    });
            });
    }

    // Where the desktop tells of what may change a work area and the toolkit does not (X11:
    // a panel started after Pomi, moved or ended), that too is a change of the monitors.
    void watchWorkAreas() {
        workAreaWatch = desktop->watchWorkAreas([this] {
            if (monitorWatcher) {
                monitorWatcher->arrangementChanged();
            }
        });
        if (!workAreaWatch || workAreaWatch->descriptor() < 0) {
            return;
        }
        workAreaEvents =
            std::make_unique<QSocketNotifier>(workAreaWatch->descriptor(), QSocketNotifier::Read);
        QObject::connect(workAreaEvents.get(), &QSocketNotifier::activated, [this] {
            if (!workAreaWatch->readNews()) {
                workAreaEvents->setEnabled(false);
            }
        });
    }

    // The overlay's scene hears which monitors a full-screen window covers when that changes,
    // and when it asks (a new scene does).
    void watchFullScreen() {
        const auto tell = [this](const std::vector<std::string>& labels) {
            events.emitTo(kPetOverlayLabel,
                          engine::appEventText(engine::AppEvent::FullScreenMonitors),
                          Json{{"monitors", labels}});
        };
        fullScreenWatcher = std::make_unique<FullScreenWatcher>(*desktop, tell);
        fullScreenAsked =
            events.listen(engine::appEventText(engine::AppEvent::FullScreenMonitorsAsked), "host",
                          [this, tell](const Json&) { tell(fullScreenWatcher->covered()); });
    }

    // Where Pomi draws the overlay on a surface of its own, the surface's connection is read
    // as it has something to say, and the outputs' free areas changing (a panel came or
    // went) is a change of the monitors.
    void watchOverlaySurface() {
        platform::OverlaySurface* surface = desktop->overlaySurface();
        if (surface == nullptr) {
            return;
        }
        logger.info(log::target::kPomi,
                    "The pet overlay is drawn on the Wayland compositor's layer shell");
        overlaySurfaceEvents =
            std::make_unique<QSocketNotifier>(surface->eventDescriptor(), QSocketNotifier::Read);
        QObject::connect(overlaySurfaceEvents.get(), &QSocketNotifier::activated, [this, surface] {
            if (!surface->dispatchEvents()) {
                // The compositor is gone, and Qt's own connection with it: nothing to read.
                overlaySurfaceEvents->setEnabled(false);
                logger.error(log::target::kPomi,
                             "Lost the connection to the Wayland compositor's layer shell");
            }
        });
        surface->setAreasListener([this] {
            if (monitorWatcher) {
                monitorWatcher->arrangementChanged();
            }
        });
    }
};

}  // namespace

int runPomi(int argc, char** argv, const AppConfig& config) {
    prepareEnvironment();
    const DesktopChoice desktopChoice = prepareNativeDesktop();
    if (const Status display = checkNativeDisplay(); !display) {
        fail(display.error());
    }
    const bool choseEventLoop = chooseQtEventLoop();
    QApplication application(argc, argv);
    if (choseEventLoop) {
        qunsetenv("QT_NO_GLIB");
    }
    if (desktopChoice.choseQtPlatform) {
        qunsetenv("QT_QPA_PLATFORM");
    }
    QApplication::setApplicationName(QString::fromStdString(config.productName));
    QApplication::setApplicationVersion(QString::fromStdString(config.version));
    QGuiApplication::setDesktopFileName(QString::fromStdString(config.desktopEntry));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/pomi.png")));
    // Closing the last window must not end the process: the tray lives on.
    QApplication::setQuitOnLastWindowClosed(false);

    Result<std::unique_ptr<platform::Desktop>> desktop = createNativeDesktop(desktopChoice);
    if (!desktop) {
        fail(desktop.error());
    }
    Result<conf::ConfigFolder> folder = conf::ConfigFolder::locate(*desktop.value());
    if (!folder) {
        fail(folder.error());
    }

    Host host(config, std::move(desktop).value(), std::move(folder).value());
    host.openLog();
    if (desktopChoice.overlayWouldBlockDesktop) {
        host.factory.keepOverlayOffScreen();
        host.logger.write(log::Level::Warn, log::target::kPomi,
                          "This Wayland desktop has no layer shell, and a pet overlay through "
                          "XWayland would take every click on the desktop: the pet stays hidden. "
                          "To see it, log in to an X11 session (on GNOME, \"GNOME on Xorg\") or "
                          "use a desktop with the layer shell (sway, KDE Plasma)");
    }
    if (desktopChoice.waylandWithoutOverlay) {
        host.factory.keepOverlayOffScreen();
        host.logger.write(log::Level::Warn, log::target::kPomi,
                          "This Wayland desktop has neither the layer shell nor XWayland: no "
                          "program can show a window above the others there, so the pet stays "
                          "hidden. To see it, use a desktop with the layer shell (sway, KDE "
                          "Plasma) or an X11 session");
    }
    const QtMessageLog frameworkMessages(host.logger);
    host.registerRequests();
    host.tray.setHandlers(
        TrayIcon::Handlers{[&host](const std::string& id) { host.trayHandler.onItemClicked(id); },
                           [&host] { host.trayHandler.onDoubleClicked(); }});
    host.tray.show();

    // Every window gets its page once it exists: the two made here, a reopened overlay and
    // a settings window made again after it was closed.
    host.windows.setAddedListener([&host](const std::string& label, QWidget& window) {
        if (label == kPetOverlayLabel) {
            new OverlayVisibilityEvents(window, host.events);  // a child of the window
        }
        host.pages.openLater(label, window);
    });
    // Where the pet stays hidden and no tray shows Pomi's icon, the settings window is the
    // only way to reach Pomi: it shows at start.
    const bool settingsAtStart =
        desktopChoice.waylandWithoutOverlay && !QSystemTrayIcon::isSystemTrayAvailable();
    if (settingsAtStart) {
        host.logger.info(log::target::kPomi,
                         "No tray shows Pomi's icon here: the settings window opens at start");
    }
    QTimer::singleShot(0, &application, [&host, settingsAtStart] {
        host.factory.createPetOverlayWindow();
        host.factory.createSettingsWindow(WindowTheme::System, settingsAtStart);
        host.setUp();
        host.watchMonitors();
        host.watchWorkAreas();
        host.watchFullScreen();
        host.watchOverlaySurface();
        host.updateCheck.start();
    });
    return QApplication::exec();
}

}  // namespace pomi::app
