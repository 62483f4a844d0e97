#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QWidget>

#include "engine/behaviour/Mood.h"
#include "engine/host/PageHost.h"
#include "engine/monitors/MonitorLayoutCache.h"
#include "settings/frontend/ErrorBoundary.h"
#include "settings/frontend/PageContext.h"
#include "settings/frontend/ViewFactories.h"
#include "settings/state/Lifetime.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/Scheduler.h"
#include "settings/state/SettingsLoad.h"
#include "settings/state/SettingsState.h"
#include "settings/state/SettingsWriter.h"

namespace pomi::settings {

class AppRoot;
class ContextMenuBlocker;

// What a front-end is made with, besides its window and route.
struct FrontEndServices {
    engine::PageHost& host;  // this window's way to the host; its label is the window's
    LocalStorage& localStorage;
    Scheduler& scheduler;
    FrontEndViews views;
    std::function<void()> reload;  // "Retry": a new front-end for this window, later
};

// The page of one window. Starts up in order: the settings state; no built-in context
// menu; the monitor layout refreshed and awaited; then the root view (error boundary around
// AppRoot) drawn into the window. Owns everything of the page; destroying it removes its
// views from the window.
class FrontEnd {
public:
    FrontEnd(QWidget& window, std::string route, FrontEndServices services);
    ~FrontEnd();
    FrontEnd(const FrontEnd&) = delete;
    FrontEnd& operator=(const FrontEnd&) = delete;

    const std::string& route() const { return m_page.route; }
    PageContext& page() { return m_page; }
    SettingsState& settings() { return m_settings; }
    // Null until the monitor layout has been refreshed.
    ErrorBoundary* errorBoundary() const { return m_boundary; }
    AppRoot* appRoot() const;

private:
    void drawRoot();
    void showErrorScreen(bool shown);

    FrontEndServices m_services;
    SettingsState m_settings;
    SettingsLoad m_settingsLoad;
    SettingsWriter m_settingsWriter;
    engine::MonitorLayoutCache m_monitorLayout;
    engine::Mood m_mood;
    PageContext m_page;
    std::unique_ptr<ContextMenuBlocker> m_contextMenus;
    QPointer<QWidget> m_root;
    QPointer<ErrorBoundary> m_boundary;
    Lifetime m_lifetime;  // last: pending replies stop here first
};

}  // namespace pomi::settings
