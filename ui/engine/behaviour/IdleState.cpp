/*
 * Rests the pet while its mood drifts, and at the end of each wait decides between sleep, a walk
 * and more rest. Entering reads the machine's previous state to settle the walk streak, the energy
 * regained and the post-landing window, so those depend on how the pet arrived. Updates only drift
 * the mood until the wait is over, then roll for sleep first and for a walk second. The mood lives
 * outside the state, while the timers belong to this object.
 */
#include "engine/behaviour/IdleState.h"

#include <algorithm>

namespace pomi::engine {

namespace {

constexpr double POST_LAND_DURATION = 5000;  // ms of behaviour time
constexpr double POST_LAND_WALK_CHANCE = 0.6;
constexpr double POST_WAKE_COOLDOWN = 30000;  // ms of wall-clock time between sleep decisions
constexpr double BASE_WALK_CHANCE = 0.08;
constexpr double MAX_WALK_CHANCE = 0.95;

}  // namespace

void IdleState::enter(PetContext& context, const Json&) {
    playRestAnimation(context);
    setGravity(context, false);
    setVelocity(context, 0, 0);
    context.pet.direction = Direction::UNKNOWN;

    Mood& mood = context.mood;
    const std::string& previous = context.fsm.previousState();
    // Any other previous state breaks the streak: two spells entered straight from a walk make 2,
    // then one entered from a fall makes 0.
    mood.walkStreak = previous == StateName::Walk ? mood.walkStreak + 1 : 0;
    if (previous == StateName::Wake)
        mood.energy = std::min(1.0, mood.energy + context.behavior.energyRestoreAmount);

    if (previous == StateName::Fall || previous == StateName::Jump) {
        m_postLandTimer = 0;
    } else if (m_postLandTimer >= 0) {
        // Still holds the wait of this object's last spell here, so it must be added before a new
        // wait overwrites it.
        m_postLandTimer += m_duration;
    }

    // A pet at a seam between monitors moves on at once rather than settle across it.
    m_duration = context.scene.isBadSpot(context.pet) ? 0 : nextWait(context);
    m_timer = 0;
}

void IdleState::update(PetContext& context, double stepMs) {
    Mood& mood = context.mood;
    const BehaviourTunables& behavior = context.behavior;
    mood.energy = std::max(0.0, mood.energy - behavior.energyDrainRate * stepMs / 1000);
    mood.restlessness =
        std::min(1.0, mood.restlessness + behavior.restlessnessRate * stepMs / 1000);

    // Time counts up to the wait, so a wait of 0 brings the decision on the first update.
    m_timer += stepMs;
    if (m_timer < m_duration)
        return;

    const double now = context.wallClock.nowMs();
    const bool cooldownOver = now - mood.lastSleepTime > POST_WAKE_COOLDOWN;
    // Judged before the window advances by the wait just served. With waits of 3000 and 2500 ms
    // after a landing, the decisions see 0, 3000 and 5500, so the first two count as just landed.
    const bool justLanded = m_postLandTimer >= 0 && m_postLandTimer < POST_LAND_DURATION;
    if (m_postLandTimer >= 0)
        m_postLandTimer += m_duration;

    if (hasState(context, StateName::Sleep) && cooldownOver) {
        // Full energy makes this chance 0; at energy 0.25 it is three quarters of baseSleepChance.
        if (context.random.next() < behavior.baseSleepChance * (1 - mood.energy)) {
            mood.lastSleepTime = now;
            context.fsm.transition(StateName::WalkToSleep);
            // The transition has already left this state, so going on would roll for a walk as
            // well.
            return;
        }
    }

    const double walkChance = justLanded
                                  ? POST_LAND_WALK_CHANCE
                                  : BASE_WALK_CHANCE + behavior.walkChance * mood.restlessness +
                                        behavior.walkStreakBonus * mood.walkStreak;
    // The cap keeps some chance of resting on, however restless the pet or long its streak.
    if (context.random.next() < std::min(walkChance, MAX_WALK_CHANCE)) {
        mood.restlessness = 0;
        m_postLandTimer = -1;
        context.fsm.transition(StateName::Walk);
        return;
    }

    // Neither roll succeeded: rest on in the same state with a fresh wait.
    m_duration = nextWait(context);
    m_timer = 0;
}

// Until the next decision an update only lets the mood drift, and only decisions read it.
std::int64_t IdleState::updatesWithoutEffect(double stepMs) const {
    return updatesBefore(m_duration - m_timer, stepMs);
}

void IdleState::exit(PetContext&) {
    m_timer = 0;
}

// Only "sit" and "stand" insist on their own picture; otherwise the first of idle, stand and sit
// that the pet has is shown, then whatever state it lists first.
void IdleState::playRestAnimation(PetContext& context) const {
    if ((m_name == StateName::Sit || m_name == StateName::Stand) && hasState(context, m_name)) {
        playAnim(context, m_name);
        return;
    }
    for (const std::string_view state : {StateName::Idle, StateName::Stand, StateName::Sit}) {
        if (hasState(context, state)) {
            playAnim(context, state);
            return;
        }
    }
    if (!context.pet.availableStates.empty())
        playAnim(context, context.pet.availableStates.front());
}

// A draw of 0.5 gives a wait of 2500 ms.
double IdleState::nextWait(PetContext& context) {
    return 1000 + context.random.next() * 3000;
}

}  // namespace pomi::engine
