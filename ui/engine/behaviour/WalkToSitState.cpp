/*
 * Stops the pet and plays the settling animation once; its completion, not a timer, leads to idle,
 * so no update() is needed.
 */
#include "engine/behaviour/WalkToSitState.h"

namespace pomi::engine {

void WalkToSitState::enter(PetContext& context, const Json&) {
    setVelocity(context, 0, 0);
    setGravity(context, false);
    playAnim(context, StateName::WalkToSit, 0);
    context.fsm.onceAnimationComplete(std::string(StateName::WalkToSit),
                                      [&context] { context.fsm.transition(StateName::Idle); });
}

}  // namespace pomi::engine
