/*
 * Keeps a pet airborne under gravity until it sinks fast enough to count as falling, or lands.
 */
#include "engine/behaviour/JumpState.h"

#include "engine/behaviour/RestState.h"

namespace pomi::engine {

namespace {

constexpr double SINKING_THRESHOLD = 50;  // canvas units per s downwards

}  // namespace

void JumpState::enter(PetContext& context, const Json&) {
    // Uses the fall animation, so the later change to falling finds the same key in playAnim() and
    // does not restart it.
    playAnim(context, StateName::Fall);
    setGravity(context, true);
    context.pet.direction = Direction::DOWN;
}

void JumpState::update(PetContext& context, double) {
    if (velocityY(context) > SINKING_THRESHOLD && hasState(context, StateName::Fall))
        context.fsm.transition(StateName::Fall);
}

void JumpState::onLanded(PetContext& context) {
    context.fsm.transition(chooseRestState(context.pet));
}

}  // namespace pomi::engine
