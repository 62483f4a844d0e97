#pragma once

#include "engine/host/PageHost.h"
#include "engine/host/Subscription.h"
#include "engine/input/DragGesture.h"
#include "engine/input/PageEvents.h"
#include "engine/input/PetActions.h"
#include "engine/input/PollingInputManager.h"
#include "engine/scene/Pets.h"
#include "engine2d/PointerInput.h"

namespace pomi::engine {

// Touching the pets of one scene: presses, drags and throws, the right press that asks
// for the pet's menu, and what the menu sends back. Lives no longer than the scene.
class PetInteraction {
public:
    PetInteraction(Pets& scene, engine2d::PointerInput& pointer, PollingInputManager& input,
                   PageEvents& events, PageHost& host);
    ~PetInteraction();
    PetInteraction(const PetInteraction&) = delete;
    PetInteraction& operator=(const PetInteraction&) = delete;

    const DragGesture& drag() const { return m_drag; }

private:
    void onRightPress(engine2d::Vec2 position);
    void onMenuState(const Json& detail);
    void onPetAction(const Json& detail);

    Pets& m_scene;
    engine2d::PointerInput& m_pointer;
    PollingInputManager& m_input;
    PageEvents& m_events;
    DragGesture m_drag;
    PetActions m_actions;
    Subscription m_menuState;
    Subscription m_petAction;
};

}  // namespace pomi::engine
