#include "engine/input/PetInteraction.h"

#include "engine/input/CanvasPoint.h"

namespace pomi::engine {

PetInteraction::PetInteraction(Pets& scene, engine2d::PointerInput& pointer,
                               PollingInputManager& input, PageEvents& events, PageHost& host)
    : m_scene(scene),
      m_pointer(pointer),
      m_input(input),
      m_events(events),
      m_drag(scene, pointer, input, [this](engine2d::Vec2 position) { onRightPress(position); }),
      m_actions(scene, host) {
    m_pointer.setHandler(&m_drag);
    // Both subscriptions are declared after m_drag and m_actions, so they are destroyed first and
    // no event reaches a member that is gone.
    m_menuState =
        m_events.listen("context-menu-state", [this](const Json& detail) { onMenuState(detail); });
    m_petAction =
        m_events.listen("pet-action", [this](const Json& detail) { onPetAction(detail); });
}

PetInteraction::~PetInteraction() {
    // The pointer was given the address of m_drag, which is destroyed right after this body.
    m_pointer.setHandler(nullptr);
}

// The whole rectangle counts, so a transparent corner of the picture opens the menu too.
void PetInteraction::onRightPress(engine2d::Vec2 position) {
    if (!m_scene.settings().allowPetInteraction)
        return;
    // The last pet is drawn on top: it takes the press.
    const std::vector<Pet*> pets = m_scene.pets();
    for (auto pet = pets.rbegin(); pet != pets.rend(); ++pet) {
        if (!(*pet)->sprite.visible() || !rectContains((*pet)->sprite.drawnRect(), position))
            continue;
        m_events.dispatch("pet-context-menu", Json{{"petId", (*pet)->id},
                                                   {"x", position.x},
                                                   {"y", position.y},
                                                   {"canSendAway", pets.size() > 1}});
        return;
    }
}

void PetInteraction::onMenuState(const Json& detail) {
    if (!detail.is_object() || !detail.contains("open") || !detail["open"].is_boolean())
        return;
    const bool open = detail["open"].get<bool>();
    // Must precede the call below, which does nothing while the menu counts as open.
    m_input.setContextMenuOpen(open);
    // Without interaction nothing polls: the window must not keep taking input once the
    // menu has closed.
    if (!open && !m_scene.settings().allowPetInteraction)
        m_input.turnOnIgnoreCursorEvents();
}

void PetInteraction::onPetAction(const Json& detail) {
    if (!detail.is_object() || !detail.contains("petId") || !detail["petId"].is_string() ||
        !detail.contains("action") || !detail["action"].is_string()) {
        return;
    }
    m_actions.perform(detail["petId"].get<std::string>(), detail["action"].get<std::string>());
}

}  // namespace pomi::engine
