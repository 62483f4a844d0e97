#include "engine/behaviour/PettingState.h"

namespace pomi::engine {

void PettingState::enter(PetContext& context, const Json&) {
    setVelocity(context, 0, 0);
    // Gravity stays off: a pet stroked in mid-air stays at that height.
    setGravity(context, false);
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setEnabled(true);
    playOnceThen(context, StateName::Petting, StateName::Petting,
                 [&context] { context.fsm.transition(StateName::Idle); });
}

}  // namespace pomi::engine
