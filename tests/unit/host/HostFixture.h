/*
 * Builds the host around a fake desktop so that tests can call its commands and inspect what they
 * did. The window registry, factory, control and placement work on the same desktop, log and
 * temporary folder, so a change made through one piece is seen by the others. A test sets the
 * state of the desktop or the settings file, uses call to run a command to its reply, and then
 * reads the recorded state.
 */
#pragma once

#include <gtest/gtest.h>

#include <QThreadPool>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "EventLoop.h"
#include "LogCapture.h"
#include "ScratchFolder.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/CursorIdle.h"
#include "app/cmd/OwnCommands.h"
#include "app/conf/ConfigFolder.h"
#include "app/conf/HostSettings.h"
#include "app/utils/OverlayPlacement.h"
#include "app/utils/WindowControl.h"
#include "app/utils/WindowFactory.h"
#include "app/utils/WindowLabels.h"
#include "app/utils/WindowRegistry.h"
#include "platform/fake/FakeDesktop.h"

namespace pomi::test {

// Tray titles by id, with a switch to make setting them fail.
class RecordingTray final : public app::TrayItems {
public:
    std::map<std::string, std::string> titles{{"toggle_pet", "Hide Pet"}};
    bool fail = false;

    Status setItemTitle(const std::string& id, const std::string& title) override {
        // A failing call leaves titles as they were, so a test can tell a refused change from one
        // that was made.
        if (fail) {
            return Status::failure("tray is gone");
        }
        titles[id] = title;
        return Status::success();
    }
};

// The host's pieces over a fake desktop, real (offscreen) windows and a temporary
// configuration folder, with every own command registered.
class HostFixture : public ::testing::Test {
protected:
    HostFixture() : folder(m_root.path().string()) {
        // Runs in the body, after the members exist, because the registration uses nearly all of
        // them. The exit callback reaches the counter through this.
        app::registerOwnCommands(
            commands, app::OwnCommandServices{control, placement, windows, desktop, log.logger,
                                              cursorIdle, folder, [this] { ++exitRequests; }});
    }

    ~HostFixture() override {
        // The body of a destructor runs before the members are destroyed, so the windows go while
        // the registry, desktop and log are still there.
        for (const std::string& label : windows.labels()) {
            delete windows.find(label);
        }
    }

    // Invokes a command and waits for its reply.
    app::CommandResult call(const std::string& name, app::Json args = app::Json::object(),
                            const std::string& caller = app::kPetOverlayLabel) {
        std::optional<app::CommandResult> reply;
        commands.invoke(
            name, std::move(args), [&](const app::CommandResult& r) { reply = r; }, caller);
        EXPECT_TRUE(pumpUntil([&] { return reply.has_value(); })) << name << " never replied";
        // Without a reply the test has already been marked as failed; returning a failure lets it
        // go on to its own checks instead of reading an empty optional.
        return reply.value_or(app::CommandResult::failure("no reply"));
    }

    void writeSettings(const std::string& text) {
        // The temporary stream is closed at the end of the statement, so the text is in the file
        // before the next read. Binary mode keeps line ends as given.
        std::ofstream(folder.filePath("settings.json"), std::ios::binary) << text;
    }

    QWidget* overlay() const { return windows.find(app::kPetOverlayLabel); }
    QWidget* settingsWindow() const { return windows.find(app::kSettingsLabel); }

    // Must stay ahead of folder: members are built in the order of declaration, and folder takes
    // its path from this one.
    ScratchFolder m_root;
    platform::FakeDesktop desktop;
    LogCapture log;
    app::conf::ConfigFolder folder;
    app::WindowRegistry windows;
    app::WindowFactory factory{windows, desktop};
    RecordingTray tray;
    app::WindowControl control = app::WindowControl(
        windows, factory, tray, desktop, log.logger,
        [this] { return app::conf::readHostSettings(folder, log.logger).theme; });
    app::OverlayPlacement placement{windows, factory, desktop, log.logger};
    app::CursorIdle cursorIdle{desktop};
    app::CommandSurface commands{*QThreadPool::globalInstance(), log.logger};
    int exitRequests = 0;
};

}  // namespace pomi::test
