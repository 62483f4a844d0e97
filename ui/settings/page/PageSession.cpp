/*
 * Takes the version text from the host's reply and only then calls the caller back; an unusable
 * reply is written to the console instead.
 */
#include "settings/page/PageSession.h"

#include "engine/host/HostCommands.h"

namespace pomi::settings {

PageSession::PageSession(engine::PageHost& host) : m_host(host) {}

void PageSession::requestVersion(std::function<void()> changed) {
    engine::commands::appVersion(m_host, m_lifetime.bind([this, changed = std::move(changed)](
                                                             const engine::CommandReply& reply) {
        // An empty string counts as a failure like a wrong type, so the version text on show is
        // never replaced by a blank.
        if (!reply.ok() || !reply.value().is_string() || reply.value().get<std::string>().empty()) {
            m_host.console().error("[settings] no application version: " +
                                   (reply.ok() ? reply.value().dump() : reply.error()));
            return;
        }
        m_version = reply.value().get<std::string>();
        if (changed) {
            changed();
        }
    }));
}

}  // namespace pomi::settings
