#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "walk-to-sit": settles down after a walk, then idles.
class WalkToSitState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
};

}  // namespace pomi::engine
