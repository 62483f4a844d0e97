/*
 * Walks a pet along a horizontal line to its sleeping corner and then hands over to the Sleep
 * state. enter fixes the target and direction once, update watches for the arrival, and lieDown
 * stops the walk and plays the animation whose end makes the transition. Until lieDown has run, a
 * hit on a side or the bottom counts as arriving too.
 */
#include "engine/behaviour/WalkToSleepState.h"

#include <cmath>

namespace pomi::engine {

namespace {

constexpr double ARRIVAL_DISTANCE = 5;  // canvas units from the corner

}  // namespace

void WalkToSleepState::enter(PetContext& context, const Json&) {
    m_arriving = false;
    setGravity(context, false);
    m_targetX = context.scene.getSleepCornerX(context.pet);
    const double x = context.pet.sprite.position().x;
    // A pet exactly on the corner counts as going left, and the first update lies it down.
    m_goingRight = m_targetX > x;
    faceLeft(context, !m_goingRight);
    context.pet.direction = m_goingRight ? Direction::RIGHT : Direction::LEFT;
    const double speed = getWalkVelocity(context);
    setVelocity(context, m_goingRight ? speed : -speed, 0);
    playAnim(context, StateName::Walk);
}

void WalkToSleepState::update(PetContext& context, double) {
    if (m_arriving)
        return;
    const double x = context.pet.sprite.position().x;
    // A fast walker can step over the 10-unit window in one tick; past the corner is there too.
    const bool passed = m_goingRight ? x >= m_targetX : x <= m_targetX;
    // With the corner at 100, a pet going right has arrived at 96 (4 away) and also at 108 (past
    // it).
    if (std::abs(x - m_targetX) < ARRIVAL_DISTANCE || passed)
        lieDown(context);
}

void WalkToSleepState::exit(PetContext&) {
    m_arriving = false;
}

void WalkToSleepState::onHitWall(PetContext& context, WallSide side) {
    if (side != WallSide::Top && !m_arriving)
        lieDown(context);
}

void WalkToSleepState::lieDown(PetContext& context) {
    // Set first, so that later updates and wall hits cannot start the animation again.
    m_arriving = true;
    setVelocityX(context, 0);
    // The callback holds context by reference, so context must outlive the animation.
    playOnceThen(context, StateName::WalkToSleep, StateName::WalkToSleep,
                 [&context] { context.fsm.transition(StateName::Sleep); });
}

}  // namespace pomi::engine
