#include "engine/input/PollingInputManager.h"

#include "engine/input/CanvasPoint.h"

namespace pomi::engine {

PollingInputManager::PollingInputManager(PageHost& host, const engine2d::WallClock& wallClock,
                                         LayoutMapping mapping, const VirtualDesktop& desktop)
    : m_host(host),
      m_wallClock(wallClock),
      m_mapping(mapping),
      m_hasMonitors(!desktop.monitors.empty()) {}

void PollingInputManager::setPets(const std::vector<Pet*>& pets) {
    m_pets = pets;
}

void PollingInputManager::checkIsMouseInOnPet() {
    if (m_isContextMenuOpen) {
        turnOffIgnoreCursorEvents();
        return;
    }
    const double now = m_wallClock.nowMs();
    if (now - m_lastPollTime < POLL_INTERVAL_MS)
        return;
    m_lastPollTime = now;
    m_host.invoke("get_mouse_position", Json::object(),
                  [self = std::weak_ptr<PollingInputManager*>(m_self)](const CommandReply& reply) {
                      if (const auto manager = self.lock())
                          (*manager)->onMousePosition(reply);
                  });
}

void PollingInputManager::onMousePosition(const CommandReply& reply) {
    if (!reply.ok())
        return;  // the next poll tries again
    const Json& position = reply.value();
    // A reply without a readable cursor counts as "not over a pet".
    const bool over =
        position.is_object() && position.contains("clientX") && position.contains("clientY") &&
        position["clientX"].is_number() && position["clientY"].is_number() &&
        detectMouseOverPet(position["clientX"].get<double>(), position["clientY"].get<double>());
    if (over) {
        turnOffIgnoreCursorEvents();
    } else {
        turnOnIgnoreCursorEvents();
    }
}

void PollingInputManager::turnOffIgnoreCursorEvents() {
    setIgnoreCursorEvents(false);
}

void PollingInputManager::turnOnIgnoreCursorEvents() {
    if (m_isContextMenuOpen)
        return;
    setIgnoreCursorEvents(true);
}

// Sent every time, whatever the window's mode; a failure is not reported.
void PollingInputManager::setIgnoreCursorEvents(bool on) {
    m_host.invoke("window:set_click_through", Json{{"label", m_host.windowLabel()}, {"on", on}},
                  [](const CommandReply&) {});
}

bool PollingInputManager::detectMouseOverPet(double screenX, double screenY) const {
    if (!m_hasMonitors)
        return false;
    const engine2d::Vec2 point = screenToCanvas(screenX, screenY, m_mapping);
    for (const Pet* pet : m_pets) {
        if (pet == nullptr || pet->sprite.destroyed())
            continue;
        if (rectContains(pet->sprite.drawnRect(), point))
            return true;
    }
    return false;
}

}  // namespace pomi::engine
