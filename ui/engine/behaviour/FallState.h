#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "fall": under gravity until it lands; rising fast it is jumping instead.
class FallState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void onLanded(PetContext& context) override;
};

}  // namespace pomi::engine
