#include "engine/behaviour/WalkToSitState.h"

namespace pomi::engine {

void WalkToSitState::enter(PetContext& context, const Json&) {
    setVelocity(context, 0, 0);
    setGravity(context, false);
    playAnim(context, "walk-to-sit", 0);
    context.fsm.onceAnimationComplete("walk-to-sit",
                                      [&context] { context.fsm.transition("idle"); });
}

}  // namespace pomi::engine
