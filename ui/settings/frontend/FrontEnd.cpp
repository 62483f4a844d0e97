#include "settings/frontend/FrontEnd.h"

#include "engine/host/HostCommands.h"
#include "settings/frontend/AppRoot.h"
#include "settings/frontend/ContextMenuBlocker.h"
#include "settings/frontend/ErrorBoundary.h"
#include "settings/frontend/FillParent.h"

namespace pomi::settings {

FrontEnd::FrontEnd(QWidget& window, std::string route, FrontEndServices services)
    : m_services(std::move(services)),
      m_settings(m_services.localStorage),
      m_settingsLoad(m_services.host, m_settings, m_services.scheduler),
      m_settingsWriter(m_services.host),
      m_page{m_services.host, std::move(route),        m_settings,
             m_settingsLoad,  m_settingsWriter,        m_monitorLayout,
             m_mood,          m_services.localStorage, m_services.scheduler} {
    m_contextMenus = std::make_unique<ContextMenuBlocker>(window);
    m_root = new QWidget(&window);
    m_root->setObjectName(QStringLiteral("root"));
    new FillParent(*m_root);
    m_root->show();
    // Nothing is drawn before the layout is known, whether the refresh worked or not.
    m_monitorLayout.refresh(m_services.host, m_lifetime.bind([this] { drawRoot(); }));
}

FrontEnd::~FrontEnd() {
    // Views first: they hold on to the state, the host and the mood.
    delete m_root.data();
}

AppRoot* FrontEnd::appRoot() const {
    return m_boundary ? dynamic_cast<AppRoot*>(m_boundary->content()) : nullptr;
}

void FrontEnd::drawRoot() {
    if (!m_root) {
        return;
    }
    m_boundary = new ErrorBoundary(
        m_services.host.console(), m_services.reload,
        [this](bool shown) { showErrorScreen(shown); }, m_root);
    m_boundary->show();
    m_boundary->build([this](ErrorBoundary& boundary) {
        return new AppRoot(
            m_page, m_services.views,
            [&boundary](std::string viewTrace) {
                return boundary.handlerFor(std::move(viewTrace));
            },
            &boundary);
    });
}

void FrontEnd::showErrorScreen(bool shown) {
    // The overlay lets the pointer through; while the error screen shows it must take it,
    // or nobody could press Retry.
    if (m_page.route != kOverlayRoute) {
        return;
    }
    engine::commands::windowSetClickThrough(
        m_services.host, m_services.host.windowLabel(), !shown,
        [this, shown](const engine::CommandReply& reply) {
            if (!reply.ok()) {
                m_services.host.console().error(std::string("cannot switch click-through ") +
                                                (shown ? "off" : "on") + ": " + reply.error());
            }
        });
}

}  // namespace pomi::settings
