#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/pet/Direction.h"
#include "engine/pet/PetBehaviour.h"
#include "engine2d/Sprite.h"

namespace pomi::engine {

// One pet on the canvas: the engine's sprite (position = anchor, the point between its
// feet; its body) and what the scene keeps beside it.
struct Pet {
    explicit Pet(engine2d::Sprite& petSprite) : sprite(petSprite) {}
    Pet(const Pet&) = delete;
    Pet& operator=(const Pet&) = delete;

    engine2d::Sprite& sprite;
    std::vector<std::string> availableStates;  // the definition's state names, in order
    Direction direction = Direction::UNKNOWN;
    std::string id;             // unique among the pets on screen
    std::string kind;           // the definition's name
    double lastMeetingMs = -1;  // behaviour time it last met another pet; -1 before the first
    bool steppedAside = false;  // hidden, and still, while a full-screen window covers its monitor
    std::optional<std::string> currentMonitorLabel;  // unset until the bounds rule sets it
    PetBehaviour* fsm = nullptr;                     // the pet's state machine, owned by the scene
};

}  // namespace pomi::engine
