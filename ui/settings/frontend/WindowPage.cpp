/*
 * Makes a host and a front-end that refers to it, and swaps both for new ones on reload. The
 * front-end itself is given a callback to reload(), so the swap is queued and does not destroy the
 * front-end while its own code is still running.
 */
#include "settings/frontend/WindowPage.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace pomi::settings {

WindowPage::WindowPage(QWidget& window, std::string route, HostFactory makeHost,
                       LocalStorage& localStorage, Scheduler& scheduler, FrontEndViews views)
    : m_window(&window),
      m_route(std::move(route)),
      m_makeHost(std::move(makeHost)),
      m_localStorage(localStorage),
      m_scheduler(scheduler),
      m_views(std::move(views)) {
    open();
}

WindowPage::~WindowPage() {
    m_frontEnd.reset();
    m_host.reset();
}

void WindowPage::open() {
    m_host = m_makeHost();
    m_frontEnd = std::make_unique<FrontEnd>(
        *m_window, m_route,
        FrontEndServices{*m_host, m_localStorage, m_scheduler, m_views, [this] { reload(); }});
}

void WindowPage::reload() {
    QMetaObject::invokeMethod(QCoreApplication::instance(), m_lifetime.bind([this] {
        m_frontEnd.reset();
        m_host.reset();
        // The QPointer is null once the window is destroyed; the old page is then dropped and
        // nothing replaces it.
        if (m_window) {
            open();
        }
    }),
                              Qt::QueuedConnection);
}

}  // namespace pomi::settings
