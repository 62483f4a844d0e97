/*
 * Walks the pet in a random direction, renewing its speed and animation on each tick it goes on
 * walking. The pet's direction field drives the velocity, so enter() and onHitWall() set it before
 * they call walkOn(). The walk ends by a random stop check or at a climbable wall.
 */
#include "engine/behaviour/WalkState.h"

namespace pomi::engine {

namespace {

constexpr double IDLE_CHECK_INTERVAL = 1000;  // ms of behaviour time between stop checks
// With draws uniform from 0 to 1 a walk lasts about ten checks on average, or roughly ten seconds.
constexpr double STOP_CHANCE = 0.1;           // per stop check

}  // namespace

void WalkState::enter(PetContext& context, const Json&) {
    m_idleTimer = 0;
    setGravity(context, false);
    const bool right = context.random.next() < 0.5;
    faceLeft(context, !right);
    context.pet.direction = right ? Direction::RIGHT : Direction::LEFT;
    walkOn(context);
}

void WalkState::update(PetContext& context, double stepMs) {
    m_idleTimer += stepMs;
    if (m_idleTimer >= IDLE_CHECK_INTERVAL) {
        // The surplus is dropped, not carried over: steps of 300 ms give a check every 1200 ms.
        m_idleTimer = 0;
        if (context.random.next() < STOP_CHANCE) {
            context.fsm.transition(hasState(context, StateName::WalkToSit) ? StateName::WalkToSit
                                                                           : StateName::Idle);
            // Walking on after the transition would overwrite the velocity and animation the new
            // state has just set.
            return;
        }
    }
    // Set again every tick so that a changed scale or multiplier shows at once.
    walkOn(context);
}

void WalkState::exit(PetContext&) {
    m_idleTimer = 0;
}

void WalkState::onHitWall(PetContext& context, WallSide side) {
    if (side == WallSide::Top)
        return;
    if (context.allowClimbing && hasState(context, StateName::Climb)) {
        context.fsm.transition(StateName::Climb, wallData("wall", side));
        return;
    }
    engine2d::Sprite& sprite = context.pet.sprite;
    sprite.setScale({-sprite.scale().x, sprite.scale().y});
    // The new direction comes from the wall that was hit, so the pet heads away from it.
    context.pet.direction = side == WallSide::Left ? Direction::RIGHT : Direction::LEFT;
    walkOn(context);
}

void WalkState::walkOn(PetContext& context) {
    const double speed = getWalkVelocity(context);
    setVelocity(context, context.pet.direction == Direction::RIGHT ? speed : -speed, 0);
    playAnim(context, StateName::Walk);
}

}  // namespace pomi::engine
