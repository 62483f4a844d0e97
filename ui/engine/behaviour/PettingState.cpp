#include "engine/behaviour/PettingState.h"

namespace pomi::engine {

void PettingState::enter(PetContext& context, const Json&) {
    setVelocity(context, 0, 0);
    // Gravity stays off: a pet stroked in mid-air stays at that height.
    setGravity(context, false);
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setEnabled(true);
    playAnim(context, "petting", 0);
    context.fsm.onceAnimationComplete("petting", [&context] { context.fsm.transition("idle"); });
}

}  // namespace pomi::engine
