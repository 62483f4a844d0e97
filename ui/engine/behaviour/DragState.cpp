/*
 * Holds the pet out of physics while the pointer carries it, then releases it into a jump or a
 * fall.
 */
#include "engine/behaviour/DragState.h"

namespace pomi::engine {

namespace {

void enableBody(PetContext& context, bool on) {
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setEnabled(on);
}

}  // namespace

void DragState::enter(PetContext& context, const Json&) {
    playAnim(context, StateName::Drag);
    enableBody(context, false);
    context.pet.direction = Direction::UNKNOWN;
}

// Restores the body when the drag is left by a path other than onDragEnd(), which has already done
// so.
void DragState::exit(PetContext& context) {
    enableBody(context, true);
}

void DragState::onDragEnd(PetContext& context, double, double velocityY) {
    enableBody(context, true);
    setGravity(context, true);
    const bool flickedUp = velocityY < -RISING_THRESHOLD && hasState(context, StateName::Jump);
    context.fsm.transition(flickedUp ? StateName::Jump : StateName::Fall);
}

}  // namespace pomi::engine
