#pragma once

#include <map>
#include <memory>
#include <string>

#include <QWidget>

#include "DesktopEvents.h"
#include "app/cmd/CommandSurface.h"
#include "app/cmd/EventBus.h"
#include "app/log/Logger.h"
#include "platform/Desktop.h"
#include "settings/frontend/ViewFactories.h"
#include "settings/frontend/WindowPage.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/Scheduler.h"

namespace pomi::app {

// The page of every host window, made when the window exists and ended with it.
class WindowPages {
public:
    WindowPages(CommandSurface& commands, EventBus& events, platform::Desktop& desktop,
                DesktopEvents& desktopEvents, log::Logger& logger,
                settings::LocalStorage& localStorage, settings::Scheduler& scheduler,
                settings::FrontEndViews views);

    // Opens the page of `window` (at the route the window was made for) on the next turn
    // of the event loop, once the window's set-up is over. A window with no route gets none.
    void openLater(const std::string& label, QWidget& window);
    settings::WindowPage* find(const std::string& label) const;

private:
    void open(const std::string& label, QWidget& window);

    CommandSurface& m_commands;
    EventBus& m_events;
    platform::Desktop& m_desktop;
    DesktopEvents& m_desktopEvents;
    log::Logger& m_logger;
    settings::LocalStorage& m_localStorage;
    settings::Scheduler& m_scheduler;
    settings::FrontEndViews m_views;
    std::map<QWidget*, std::pair<std::string, std::unique_ptr<settings::WindowPage>>> m_pages;
};

}  // namespace pomi::app
