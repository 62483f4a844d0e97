#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "drag": carried by the pointer, out of physics; let go it flies off.
class DragState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void exit(PetContext& context) override;
    void onDragEnd(PetContext& context, double velocityX, double velocityY) override;
};

}  // namespace pomi::engine
