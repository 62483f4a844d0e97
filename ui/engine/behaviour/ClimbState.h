#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "climb": up a side wall, with the odd rest, until the top edge or letting go.
class ClimbState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;
    void onHitWall(PetContext& context, WallSide side) override;

private:
    WallSide m_wall = WallSide::Left;
    bool m_isPaused = false;
    double m_pauseTimer = 0;     // ms paused so far
    double m_pauseDuration = 0;  // ms the pause lasts
};

}  // namespace pomi::engine
