#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "jump": flying up under gravity, shown with the fall picture; sinking fast it falls.
class JumpState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void onLanded(PetContext& context) override;
};

}  // namespace pomi::engine
