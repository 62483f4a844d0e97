/*
 * Lets gravity carry the pet down until it lands and takes up a rest state.
 */
#include "engine/behaviour/FallState.h"

#include "engine/behaviour/RestState.h"

namespace pomi::engine {

void FallState::enter(PetContext& context, const Json&) {
    playAnim(context, StateName::Fall);
    setGravity(context, true);
    context.pet.direction = Direction::DOWN;
}

void FallState::update(PetContext& context, double) {
    // Negative y is upwards; a pet without a jump state stays in the fall however fast it rises.
    if (velocityY(context) < -RISING_THRESHOLD && hasState(context, StateName::Jump))
        context.fsm.transition(StateName::Jump);
}

void FallState::onLanded(PetContext& context) {
    context.fsm.transition(chooseRestState(context.pet));
}

}  // namespace pomi::engine
