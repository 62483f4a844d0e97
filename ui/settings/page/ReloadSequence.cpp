#include "settings/page/ReloadSequence.h"

#include <string>

#include "settings/change/AppEvent.h"

namespace pomi::settings {

ReloadSequence::ReloadSequence(engine::PageHost& host, engine::MonitorLayoutCache& monitorLayout)
    : m_host(host), m_monitorLayout(monitorLayout) {}

void ReloadSequence::run(std::function<void(bool reloaded)> done) {
    m_host.invoke(
        "reposition_main_window", engine::Json::object(),
        m_lifetime.bind([this, done = std::move(done)](const engine::CommandReply& reply) mutable {
            if (!reply.ok()) {
                fail(reply.error(), done);
                return;
            }
            refreshLayout(std::move(done));
        }));
}

// The cache keeps its old layout when the refresh fails and says so on the console; the
// reload goes on, as a refresh that has finished, failed or not, is all it waits for.
void ReloadSequence::refreshLayout(std::function<void(bool)> done) {
    m_monitorLayout.refresh(m_host, m_lifetime.bind([this, done = std::move(done)] {
        m_host.emitToAll(std::string(appEventName(AppEvent::PetReload)), engine::Json::object());
        if (done) {
            done(true);
        }
    }));
}

void ReloadSequence::fail(const std::string& error, const std::function<void(bool)>& done) {
    m_host.console().error("[settings] reload failed: " + error);
    if (done) {
        done(false);
    }
}

}  // namespace pomi::settings
