#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "walk_to_sleep": walks to its sleeping corner, lies down there, then sleeps.
class WalkToSleepState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;
    void onHitWall(PetContext& context, WallSide side) override;

private:
    void lieDown(PetContext& context);

    double m_targetX = 0;
    bool m_goingRight = false;
    bool m_arriving = false;  // lying down
};

}  // namespace pomi::engine
