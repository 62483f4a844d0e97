/*
 * Stops the pet with gravity off, plays the sitting-down animation once and then goes to idle.
 */
#include "engine/behaviour/WalkToSitState.h"

namespace pomi::engine {

void WalkToSitState::enter(PetContext& context, const Json&) {
    setVelocity(context, 0, 0);
    setGravity(context, false);
    playOnceThen(context, StateName::WalkToSit, StateName::WalkToSit,
                 [&context] { context.fsm.transition(StateName::Idle); });
}

}  // namespace pomi::engine
