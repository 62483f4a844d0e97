#pragma once

#include <functional>

#include "engine/input/PollingInputManager.h"
#include "engine/scene/Pets.h"
#include "engine2d/PointerInput.h"

namespace pomi::engine {

// A primary press on a pet: released where it was pressed, it strokes the pet; moved, it
// carries the pet with the grip point under the pointer, and on release throws it along
// the pointer's recent motion or drops it.
class DragGesture final : public engine2d::PointerHandler {
public:
    static constexpr double kReleaseVelocityFactor = 1000;  // canvas units per s per unit of motion
    static constexpr double kMaxReleaseSpeed = 300;         // canvas units per s
    static constexpr double kThrowSpeed = 10;               // canvas units per s, on either axis
    static constexpr double kFacingMotion = 0.5;  // canvas units of motion before the pet turns

    using RightPressHandler = std::function<void(engine2d::Vec2 position)>;

    DragGesture(Pets& scene, engine2d::PointerInput& pointer, PollingInputManager& input,
                RightPressHandler onRightPress);

    void onPress(const engine2d::PointerPress& press) override;
    void onDragStart(engine2d::Sprite& sprite) override;
    void onDrag(engine2d::Sprite& sprite, engine2d::Vec2 dragPosition) override;
    void onDragEnd(engine2d::Sprite& sprite) override;

    bool isPotentialClick() const { return m_isPotentialClick; }

    // The pointer's motion as a release velocity: ×1000, no longer than 300.
    static engine2d::Vec2 releaseVelocity(engine2d::Vec2 motion);

private:
    Pet* petOf(const engine2d::Sprite& sprite) const;
    void release(Pet& pet, PetStateMachine& fsm);

    Pets& m_scene;
    engine2d::PointerInput& m_pointer;
    PollingInputManager& m_input;
    RightPressHandler m_onRightPress;
    bool m_isPotentialClick = false;
};

}  // namespace pomi::engine
