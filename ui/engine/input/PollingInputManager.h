#pragma once

#include <vector>

#include "engine/host/PageHost.h"
#include "engine/monitors/DesktopMonitor.h"
#include "engine/scene/InputManager.h"
#include "engine2d/WallClock.h"

namespace pomi::engine {

// The overlay lets every click through to the desktop except while the cursor is over a
// pet or the pet's menu is open. Input that passes through never reaches the overlay, so
// the cursor is asked of the host, at behaviour ticks and at most every 50 ms.
class PollingInputManager final : public InputManager {
public:
    static constexpr double POLL_INTERVAL_MS = 50;

    PollingInputManager(PageHost& host, const engine2d::WallClock& wallClock, LayoutMapping mapping,
                        const VirtualDesktop& desktop);
    PollingInputManager(const PollingInputManager&) = delete;
    PollingInputManager& operator=(const PollingInputManager&) = delete;

    void setPets(const std::vector<Pet*>& pets) override;
    // Reads the cursor and switches click-through at once, every time, whatever the
    // window's mode.
    void checkIsMouseInOnPet() override;
    double msPollsUnchanged() override { return m_host.msCursorUnchanged(); }
    void turnOffIgnoreCursorEvents();
    // Does nothing while the menu is open.
    void turnOnIgnoreCursorEvents() override;
    // The cursor in physical pixels of the virtual screen, tested against the whole drawn
    // rectangle of each pet (edges included) in canvas units.
    bool detectMouseOverPet(double screenX, double screenY) const;

    void setContextMenuOpen(bool open) { m_isContextMenuOpen = open; }
    bool isContextMenuOpen() const { return m_isContextMenuOpen; }
    double lastPollTime() const { return m_lastPollTime; }

private:
    void setIgnoreCursorEvents(bool on);

    PageHost& m_host;
    const engine2d::WallClock& m_wallClock;
    LayoutMapping m_mapping;
    bool m_hasMonitors;
    std::vector<Pet*> m_pets;
    double m_lastPollTime = 0;  // wall clock, ms
    bool m_isContextMenuOpen = false;
};

}  // namespace pomi::engine
