/*
 * Declares the handler that maps tray item ids and double-clicks to window actions and to
 * quitting.
 */
#pragma once

#include <functional>
#include <string>

#include "app/log/Logger.h"
#include "app/utils/WindowControl.h"
#include "app/utils/WindowRegistry.h"

namespace pomi::app {

// What the tray's menu items and double-click do.
class TrayHandler {
public:
    TrayHandler(WindowControl& control, WindowRegistry& registry, log::Logger& logger,
                std::function<void()> exitApplication);

    void onItemClicked(const std::string& itemId);
    void onDoubleClicked();

private:
    // The handler does not own the objects behind these references, so they have to outlive it.
    WindowControl& m_control;
    WindowRegistry& m_registry;
    log::Logger& m_logger;
    // Called without a check on "quit", so it must hold a function.
    std::function<void()> m_exitApplication;
};

}  // namespace pomi::app
