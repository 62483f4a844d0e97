#pragma once

#include <string>
#include <string_view>

namespace pomi::engine {

// The side of a monitor a pet runs into.
enum class WallSide { Left, Right, Top };

// What the world tells a pet's behaviour: the calls of its state machine that the bounds
// rule, the scene and the pointer handling make.
class PetBehaviour {
public:
    virtual ~PetBehaviour() = default;
    virtual const std::string& currentState() const = 0;
    virtual void transition(std::string_view stateName) = 0;
    virtual void onLanded() = 0;
    virtual void onHitWall(WallSide side) = 0;
};

}  // namespace pomi::engine
