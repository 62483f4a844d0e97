#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "petting": enjoys being stroked where it is, then idles.
class PettingState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
};

}  // namespace pomi::engine
