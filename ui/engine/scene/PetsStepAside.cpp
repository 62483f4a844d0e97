// How the overlay's scene steps aside for full-screen windows.
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/scene/Pets.h"

namespace pomi::engine {

// An unchanged set returns early, so a repeated report neither logs nor walks the pets.
void Pets::setFullScreenMonitors(std::set<std::string> labels) {
    if (labels == m_fullScreenMonitors)
        return;
    const std::set<std::string> before = std::exchange(m_fullScreenMonitors, std::move(labels));
    if (m_settings.stepAsideForFullScreen)
        logSteppingAside(before);
    // Runs even with the setting off: no pet then counts as covered, and those still hidden come
    // back.
    stepAsideForFullScreen();
}

// A pet being carried or in the air is left alone: it steps aside once it is down.
void Pets::stepAsideForFullScreen() {
    for (ScenePet& scenePet : m_pets) {
        Pet& pet = *scenePet.pet;
        engine2d::Body* body = pet.sprite.body();
        if (body == nullptr)
            continue;
        // A pet without a monitor label counts as uncovered, so it is shown again if it had
        // stepped aside.
        const bool covered = m_settings.stepAsideForFullScreen && pet.currentMonitorLabel &&
                             m_fullScreenMonitors.contains(*pet.currentMonitorLabel);
        // A pet skipped here is not queued; it steps aside only when a later call finds its body
        // enabled and free of gravity.
        if (covered && !pet.steppedAside && body->enabled() && !body->allowGravity()) {
            pet.steppedAside = true;
            pet.sprite.setVisible(false);
            body->setEnabled(false);
        } else if (!covered && pet.steppedAside) {
            // The flag limits this to bodies disabled above; one disabled elsewhere stays
            // disabled.
            pet.steppedAside = false;
            pet.sprite.setVisible(true);
            body->setEnabled(true);
        }
    }
}

void Pets::logSteppingAside(const std::set<std::string>& before) const {
    std::vector<std::string> covered;
    // Both ranges must be sorted, which std::set guarantees. With before {A, B} and now {B, C},
    // covered gets C and freed gets A.
    std::set_difference(m_fullScreenMonitors.begin(), m_fullScreenMonitors.end(), before.begin(),
                        before.end(), std::back_inserter(covered));
    std::vector<std::string> freed;
    std::set_difference(before.begin(), before.end(), m_fullScreenMonitors.begin(),
                        m_fullScreenMonitors.end(), std::back_inserter(freed));
    for (const std::string& label : covered)
        m_host.hostLog().info("A full-screen window covers monitor " + label +
                              ": its pets step aside");
    for (const std::string& label : freed)
        m_host.hostLog().info("No full-screen window covers monitor " + label +
                              " any more: its pets are back");
}

}  // namespace pomi::engine
