/*
 * Shows the best waking picture the pet has, holds it still, and moves on to the return state when
 * a timer runs out. The timer decides the end, not the animation's completion.
 */
#include "engine/behaviour/WakeState.h"

#include <array>
#include <string_view>

namespace pomi::engine {

namespace {

constexpr double SLOW_DURATION = 2000;  // ms of behaviour time

}  // namespace

void WakeState::enter(PetContext& context, const Json&) {
    m_duration = SLOW_DURATION;
    m_timer = 0;
    // "wake_slow" and "stretch" are pictures a definition may have, not states.
    constexpr std::array<std::string_view, 6> kPictures{
        "wake_slow", StateName::Wake, "stretch", StateName::Idle, StateName::Stand, StateName::Sit};
    // The first match in the list wins, so a pet with both stretch and idle stretches. With no
    // match the pet keeps its current picture and still waits out the time.
    for (const std::string_view state : kPictures) {
        if (hasState(context, state)) {
            playAnim(context, state);
            break;
        }
    }
    setGravity(context, false);
    setVelocity(context, 0, 0);
}

void WakeState::update(PetContext& context, double stepMs) {
    m_timer += stepMs;
    if (m_timer >= m_duration)
        context.fsm.transition(m_returnState);
}

void WakeState::exit(PetContext&) {
    m_timer = 0;
}

}  // namespace pomi::engine
