/*
 * Declares the registration of the application's own commands and the bundle of services that
 * their handlers share.
 */
#pragma once

#include <functional>

#include "app/cmd/CommandSurface.h"
#include "app/cmd/CursorIdle.h"
#include "app/conf/ConfigFolder.h"
#include "app/log/Logger.h"
#include "app/utils/OverlayPlacement.h"
#include "app/utils/WindowControl.h"
#include "app/utils/WindowRegistry.h"
#include "platform/Desktop.h"

namespace pomi::app {

// The references are borrowed: what they refer to must outlive the registered commands.
// `exitApplication` is held by value and must contain a callable, since quit_app calls it without
// a test.
struct OwnCommandServices {
    WindowControl& windowControl;
    OverlayPlacement& overlayPlacement;
    WindowRegistry& windows;
    platform::Desktop& desktop;
    log::Logger& logger;
    CursorIdle& cursorIdle;
    const conf::ConfigFolder& configFolder;
    std::function<void()> exitApplication;
};

// The application's own commands: windows, monitors, cursor, paths and quit_app.
void registerOwnCommands(CommandSurface& surface, OwnCommandServices services);

}  // namespace pomi::app
