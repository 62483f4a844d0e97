// How long the user has left the seat alone: ext-idle-notify, else KDE's idle protocol.
#include "platform/wayland/LayerShellOverlay.h"

#include <wayland-client.h>

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

namespace pomi::platform::wayland {

namespace {

// The compositor tells when the user has been idle this long: idle times are known from
// then on, to within this much.
constexpr std::chrono::milliseconds kIdleStep{1000};

void onIdled(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<LayerShellOverlay*>(data)->becameIdle();
}
void onResumed(void* data, ext_idle_notification_v1* /*notification*/) {
    static_cast<LayerShellOverlay*>(data)->resumed();
}
const ext_idle_notification_v1_listener kIdleListener = {onIdled, onResumed};

void onKdeIdle(void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
    static_cast<LayerShellOverlay*>(data)->becameIdle();
}
void onKdeResumed(void* data, org_kde_kwin_idle_timeout* /*timeout*/) {
    static_cast<LayerShellOverlay*>(data)->resumed();
}
const org_kde_kwin_idle_timeout_listener kKdeIdleListener = {onKdeIdle, onKdeResumed};

}  // namespace

// Once there is a seat and a way to be told of idleness: the standard one where the
// compositor has both.
void LayerShellOverlay::watchIdleness() {
    if (m_seat == nullptr || m_idleNotification != nullptr || m_kdeIdleTimeout != nullptr) {
        return;
    }
    const auto step = static_cast<std::uint32_t>(kIdleStep.count());
    if (m_idleNotifier != nullptr) {
        m_idleNotification =
            ext_idle_notifier_v1_get_idle_notification(m_idleNotifier, step, m_seat);
        ext_idle_notification_v1_add_listener(m_idleNotification, &kIdleListener, this);
    } else if (m_kdeIdle != nullptr) {
        m_kdeIdleTimeout = org_kde_kwin_idle_get_idle_timeout(m_kdeIdle, m_seat, step);
        org_kde_kwin_idle_timeout_add_listener(m_kdeIdleTimeout, &kKdeIdleListener, this);
    }
}

void LayerShellOverlay::becameIdle() {
    m_idleSince = std::chrono::steady_clock::now() - kIdleStep;
}

void LayerShellOverlay::resumed() {
    m_idleSince.reset();
}

std::optional<std::chrono::milliseconds> LayerShellOverlay::inputIdleTime() const {
    if (m_idleNotification == nullptr && m_kdeIdleTimeout == nullptr) {
        return std::nullopt;
    }
    if (!m_idleSince) {
        return std::chrono::milliseconds{0};
    }
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 *m_idleSince);
}

}  // namespace pomi::platform::wayland
