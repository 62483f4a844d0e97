#include "settings/page/ReloadSequence.h"

#include <string>

#include "engine/host/AppEvent.h"
#include "engine/host/HostCommands.h"

namespace pomi::settings {

ReloadSequence::ReloadSequence(engine::PageHost& host, engine::MonitorLayoutCache& monitorLayout)
    : m_host(host), m_monitorLayout(monitorLayout) {}

void ReloadSequence::run() {
    engine::commands::repositionMainWindow(
        m_host, m_lifetime.bind([this](const engine::CommandReply& reply) {
            if (!reply.ok()) {
                m_host.console().error("[settings] reload failed: " + reply.error());
                return;
            }
            refreshLayout();
        }));
}

// The cache keeps its old layout when the refresh fails and says so on the console; the
// reload goes on, as a refresh that has finished, failed or not, is all it waits for.
void ReloadSequence::refreshLayout() {
    m_monitorLayout.refresh(m_host, m_lifetime.bind([this] {
        m_host.emitToAll(engine::appEventText(engine::AppEvent::PetReload), engine::Json::object());
    }));
}

}  // namespace pomi::settings
