#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QPointer>
#include <QWidget>

#include "engine/host/PageHost.h"
#include "settings/frontend/FrontEnd.h"
#include "settings/frontend/ViewFactories.h"
#include "settings/state/Lifetime.h"
#include "settings/state/LocalStorage.h"
#include "settings/state/Scheduler.h"

namespace pomi::settings {

// The page of one window across reloads: a front-end with its own connection to the host.
// A reload drops both (so no reply or event of the old page reaches the new one) and makes
// them anew. Must not outlive the window's event loop; may outlive the window.
class WindowPage {
public:
    using HostFactory = std::function<std::unique_ptr<engine::PageHost>()>;

    WindowPage(QWidget& window, std::string route, HostFactory makeHost, LocalStorage& localStorage,
               Scheduler& scheduler, FrontEndViews views);
    ~WindowPage();
    WindowPage(const WindowPage&) = delete;
    WindowPage& operator=(const WindowPage&) = delete;

    // Replaces the front-end on the next turn of the event loop, never inside the caller.
    void reload();
    FrontEnd* frontEnd() const { return m_frontEnd.get(); }

private:
    void open();

    QPointer<QWidget> m_window;
    std::string m_route;
    HostFactory m_makeHost;
    LocalStorage& m_localStorage;
    Scheduler& m_scheduler;
    FrontEndViews m_views;
    std::unique_ptr<engine::PageHost> m_host;
    std::unique_ptr<FrontEnd> m_frontEnd;  // after the host: destroyed before it
    Lifetime m_lifetime;
};

}  // namespace pomi::settings
