#include "engine/behaviour/WakeState.h"

namespace pomi::engine {

namespace {

constexpr double SLOW_DURATION = 2000;  // ms of behaviour time

}  // namespace

void WakeState::enter(PetContext& context, const Json&) {
    m_duration = SLOW_DURATION;
    m_timer = 0;
    for (const char* state : {"wake_slow", "wake", "stretch", "idle", "stand", "sit"}) {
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
