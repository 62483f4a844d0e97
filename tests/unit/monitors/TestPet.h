/*
 * Builds pets and monitors for tests without the real state machine. TestPet owns a texture, a
 * sprite on it, a FakeBehaviour and a Pet that ties them together, so a test can call engine code
 * on the pet and then read the sprite, the body or the recorded calls.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/monitors/DesktopMonitor.h"
#include "engine/pet/Pet.h"
#include "engine/pet/PetBehaviour.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/Sprite.h"
#include "engine2d/TestPictures.h"
#include "engine2d/Texture.h"

namespace pomi::engine::testing {

// A state machine that only records what the world tells it.
class FakeBehaviour final : public PetBehaviour {
public:
    explicit FakeBehaviour(std::string state) : state(std::move(state)) {}

    const std::string& currentState() const override { return state; }
    // Unlike the two event handlers below, this also changes the state, so code that asks for
    // currentState afterwards sees the new one.
    void transition(std::string_view stateName) override {
        calls.push_back("transition " + std::string(stateName));
        state = stateName;
    }
    void onLanded() override { calls.emplace_back("onLanded"); }
    void onHitWall(WallSide side) override {
        calls.emplace_back(side == WallSide::Left    ? "onHitWall left"
                           : side == WallSide::Right ? "onHitWall right"
                                                     : "onHitWall top");
    }

    std::string state;
    std::vector<std::string> calls;
};

// A pet with a 200 × 100 picture drawn at scale (−0.5, 0.8): facing left, half width 50,
// drawn height 80. Its body falls with gravity on.
struct TestPet {
    // 200 × 0.5 / 2, and below it 100 × 0.8: both must change with the picture size and the scale
    // set in the constructor.
    static constexpr double kHalfWidth = 50;
    static constexpr double kHeight = 80;

    explicit TestPet(engine2d::Vec2 position, std::optional<std::string> state = "stand",
                     bool withBody = true)
        : texture("pet", std::make_shared<const engine2d::FrameSet>(engine2d::buildFrames(
                             engine2d::testing::opaquePicture(200, 100), std::nullopt, 1))),
          sprite(position, texture, 0),
          behaviour(state.value_or("")),
          pet(sprite) {
        sprite.setScale({-0.5, 0.8});
        if (withBody)
            sprite.enableBody();
        // The pointer leads to this object's own member, so the TestPet has to outlive any use of
        // its pet.
        if (state)
            pet.fsm = &behaviour;
    }

    // Needs a pet built with a body, as the pointer is dereferenced unchecked.
    engine2d::Body& body() { return *sprite.body(); }
    engine2d::Vec2 position() const { return sprite.position(); }

    // Members are built in this order, and the sprite takes the texture and the pet the sprite, so
    // it must stay.
    engine2d::Texture texture;
    engine2d::Sprite sprite;
    FakeBehaviour behaviour;
    Pet pet;
};

// A monitor in canvas units whose work area leaves `taskbar` units free at the bottom.
inline DesktopMonitor monitorAt(std::string label, double x, double y, double width, double height,
                                double taskbar = 0, bool primary = false, double scale = 1) {
    DesktopMonitor monitor;
    monitor.x = x;
    monitor.y = y;
    monitor.width = width;
    monitor.height = height;
    monitor.physical_width = width;
    monitor.physical_height = height;
    monitor.work_x = x;
    monitor.work_y = y;
    monitor.work_width = width;
    // Only the height is cut, so the work area ends at y + height − taskbar: 0 + 800 − 40 = 760.
    monitor.work_height = height - taskbar;
    monitor.scale = scale;
    monitor.is_primary = primary;
    monitor.label = std::move(label);
    return monitor;
}

}  // namespace pomi::engine::testing
