/*
 * Turns presses on pet sprites into petting, carrying or throwing, and hands secondary presses to
 * a callback. onDragStart arms a possible click, the first onDrag cancels it, and onDragEnd reads
 * that flag to choose between petting and release. While a pet is held, the scene is marked as
 * dragging and the window takes input. Sprites are matched to pets by address.
 */
#include "engine/input/DragGesture.h"

#include <cmath>
#include <utility>

#include "engine/pet/StateNames.h"

namespace pomi::engine {

DragGesture::DragGesture(Pets& scene, engine2d::PointerInput& pointer, PollingInputManager& input,
                         RightPressHandler onRightPress)
    : m_scene(scene), m_pointer(pointer), m_input(input), m_onRightPress(std::move(onRightPress)) {}

void DragGesture::onPress(const engine2d::PointerPress& press) {
    if (press.button == engine2d::PointerButton::Secondary && m_onRightPress)
        m_onRightPress(press.position);
}

void DragGesture::onDragStart(engine2d::Sprite& sprite) {
    Pet* pet = petOf(sprite);
    PetStateMachine* fsm = pet ? m_scene.stateMachineOf(*pet) : nullptr;
    if (fsm == nullptr || !m_scene.settings().allowPetInteraction) {
        // Not a pet of ours, or pets may not be touched: this press carries nothing.
        m_pointer.forget(sprite);
        return;
    }
    m_scene.setDragging(true);
    m_isPotentialClick = true;
    // Switched here rather than at the next poll, so that the moves and the release reach the
    // overlay.
    m_input.turnOffIgnoreCursorEvents();
    // The pet goes on with what it was doing until the pointer moves.
    fsm->onDragStart(false);
}

void DragGesture::onDrag(engine2d::Sprite& sprite, engine2d::Vec2 dragPosition) {
    Pet* pet = petOf(sprite);
    PetStateMachine* fsm = pet ? m_scene.stateMachineOf(*pet) : nullptr;
    if (fsm == nullptr)
        return;
    m_isPotentialClick = false;
    // Moves repeat while the pet is carried; the check keeps each one from entering Drag again.
    if (fsm->currentState() != StateName::Drag)
        fsm->transition(StateName::Drag);
    sprite.setPosition(dragPosition);
    // Between monitors the lookup gives null and the pet keeps its last label.
    if (const DesktopMonitor* monitor =
            m_scene.floors().getMonitorAtCanvasPos(dragPosition.x, dragPosition.y)) {
        pet->currentMonitorLabel = monitor->label;
    }
}

void DragGesture::onDragEnd(engine2d::Sprite& sprite) {
    // These two run before the pet is looked up, so they also happen when the pet has left the
    // scene during the drag.
    m_scene.setDragging(false);
    m_input.turnOnIgnoreCursorEvents();  // the next poll takes input back while the cursor stays on
                                         // the pet
    Pet* pet = petOf(sprite);
    PetStateMachine* fsm = pet ? m_scene.stateMachineOf(*pet) : nullptr;
    if (fsm == nullptr)
        return;
    if (std::exchange(m_isPotentialClick, false)) {
        fsm->transition(StateName::Petting);
        return;
    }
    release(*pet, *fsm);
}

void DragGesture::release(Pet& pet, PetStateMachine& fsm) {
    const engine2d::Vec2 motion = m_pointer.motion();
    const engine2d::Vec2 velocity = releaseVelocity(motion);
    // Taking abs before the sign makes the result independent of the present facing: scale.x -2
    // with motion 3 becomes 2.
    if (std::abs(motion.x) > kFacingMotion) {
        const engine2d::Vec2 scale = pet.sprite.scale();
        pet.sprite.setScale({motion.x > 0 ? std::abs(scale.x) : -std::abs(scale.x), scale.y});
    }
    // The cap cannot turn a throw into a drop: at length 300 the larger component is at least 212.
    const bool thrown = std::abs(velocity.x) > kThrowSpeed || std::abs(velocity.y) > kThrowSpeed;
    fsm.onDragEnd(velocity.x, velocity.y);
    if (engine2d::Body* body = pet.sprite.body())
        body->setVelocity(velocity);
    if (!thrown)
        m_scene.bounds().clampPetToWorkArea(pet);
}

engine2d::Vec2 DragGesture::releaseVelocity(engine2d::Vec2 motion) {
    engine2d::Vec2 velocity{motion.x * kReleaseVelocityFactor, motion.y * kReleaseVelocityFactor};
    const double speed = std::hypot(velocity.x, velocity.y);
    // Motion (0.3, 0.4) gives (300, 400) with length 500, shortened to (180, 240). A speed of zero
    // never reaches the division.
    if (speed > kMaxReleaseSpeed) {
        velocity = {velocity.x / speed * kMaxReleaseSpeed, velocity.y / speed * kMaxReleaseSpeed};
    }
    return velocity;
}

Pet* DragGesture::petOf(const engine2d::Sprite& sprite) const {
    for (Pet* pet : m_scene.pets()) {
        if (&pet->sprite == &sprite)
            return pet;
    }
    return nullptr;
}

}  // namespace pomi::engine
