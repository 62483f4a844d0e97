#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "walk": along the floor at the walking speed, turning or climbing at walls, until it
// stops of its own accord.
class WalkState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;
    void onHitWall(PetContext& context, WallSide side) override;

private:
    static void walkOn(PetContext& context);

    double m_idleTimer = 0;  // ms since the last stop check
};

}  // namespace pomi::engine
