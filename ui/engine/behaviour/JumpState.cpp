#include "engine/behaviour/JumpState.h"

#include "engine/behaviour/RestState.h"

namespace pomi::engine {

namespace {

constexpr double SINKING_THRESHOLD = 50;  // canvas units per s downwards

}  // namespace

void JumpState::enter(PetContext& context, const Json&) {
    playAnim(context, "fall");
    setGravity(context, true);
    context.pet.direction = Direction::DOWN;
}

void JumpState::update(PetContext& context, double) {
    if (velocityY(context) > SINKING_THRESHOLD && hasState(context, "fall"))
        context.fsm.transition("fall");
}

void JumpState::onLanded(PetContext& context) {
    context.fsm.transition(chooseRestState(context.pet));
}

}  // namespace pomi::engine
