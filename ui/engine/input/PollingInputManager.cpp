#include "engine/input/PollingInputManager.h"

#include <optional>

#include "engine/input/CanvasPoint.h"

namespace pomi::engine {

PollingInputManager::PollingInputManager(PageHost& host, const engine2d::WallClock& wallClock,
                                         LayoutMapping mapping, const VirtualDesktop& desktop)
    : m_host(host),
      m_wallClock(wallClock),
      m_mapping(mapping),
      m_hasMonitors(!desktop.monitors.empty()) {}

void PollingInputManager::setPets(const std::vector<Pet*>& pets) {
    // Copies the pointers, not the pets: a pet must stay alive while listed, since
    // detectMouseOverPet reads it.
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
    // A cursor that cannot be read counts as "not over a pet". Without monitors no pet can
    // be under it, and the host is not asked (it would log each failed read).
    const std::optional<ScreenPoint> cursor =
        m_hasMonitors ? m_host.cursorPosition() : std::nullopt;
    if (cursor && detectMouseOverPet(cursor->x, cursor->y)) {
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

// Made every time, whatever the window's mode.
void PollingInputManager::setIgnoreCursorEvents(bool on) {
    m_host.setClickThrough(on);
}

bool PollingInputManager::detectMouseOverPet(double screenX, double screenY) const {
    if (!m_hasMonitors)
        return false;
    const engine2d::Vec2 point = screenToCanvas(screenX, screenY, m_mapping);
    for (const Pet* pet : m_pets) {
        if (pet == nullptr || pet->sprite.destroyed())
            continue;
        if (pet->sprite.visible() && rectContains(pet->sprite.drawnRect(), point))
            return true;
    }
    return false;
}

}  // namespace pomi::engine
