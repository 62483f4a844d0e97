/*
 * Moves the pet up a side wall at a steady speed with gravity off. Each update either waits out a
 * pause or rolls for starting one and for letting go. Reaching the top edge hands over to
 * crawling, or to jumping when the pet has no crawl state. The wall is remembered from enter()
 * because the crawl needs to know which way to leave.
 */
#include "engine/behaviour/ClimbState.h"

namespace pomi::engine {

namespace {

constexpr double PAUSE_CHANCE = 0.001;  // per behaviour tick
constexpr double PAUSE_MIN_MS = 2000;
constexpr double PAUSE_SPREAD_MS = 4000;
constexpr double CLIMB_LET_GO_CHANCE = 0.0005;  // per behaviour tick

}  // namespace

void ClimbState::enter(PetContext& context, const Json& data) {
    m_wall = wallSide(data, "wall");
    playAnim(context, StateName::Climb);
    setGravity(context, false);
    context.pet.direction = Direction::UP;
    // y grows downwards, so a negative speed climbs.
    setVelocity(context, 0, -context.moveVelocity);
    faceLeft(context, m_wall == WallSide::Left);
    m_isPaused = false;
}

void ClimbState::update(PetContext& context, double stepMs) {
    if (m_isPaused) {
        m_pauseTimer += stepMs;
        if (m_pauseTimer >= m_pauseDuration) {
            m_isPaused = false;
            context.pet.sprite.animation().resume();
            setVelocity(context, 0, -context.moveVelocity);
        }
        // A paused pet returns before the rolls, so it cannot let go while resting.
        return;
    }
    if (context.random.next() < PAUSE_CHANCE) {
        m_isPaused = true;
        m_pauseTimer = 0;
        // A roll of 0.5 gives 2000 + 0.5 * 4000 = 4000 ms.
        m_pauseDuration = PAUSE_MIN_MS + context.random.next() * PAUSE_SPREAD_MS;
        context.pet.sprite.animation().pause();
        setVelocity(context, 0, 0);
    }
    if (context.random.next() < CLIMB_LET_GO_CHANCE)
        context.fsm.transition(StateName::Jump);
}

void ClimbState::exit(PetContext& context) {
    // A pause belongs to the climb: whatever comes next animates again.
    if (m_isPaused)
        context.pet.sprite.animation().resume();
    m_isPaused = false;
}

void ClimbState::onHitWall(PetContext& context, WallSide side) {
    if (side != WallSide::Top)
        return;
    if (hasState(context, StateName::Crawl)) {
        context.fsm.transition(StateName::Crawl, wallData("fromWall", m_wall));
    } else {
        context.fsm.transition(StateName::Jump);
    }
}

}  // namespace pomi::engine
