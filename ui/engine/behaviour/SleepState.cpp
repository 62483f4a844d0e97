#include "engine/behaviour/SleepState.h"

namespace pomi::engine {

namespace {

constexpr double SLEEP_DURATION = 1200000;  // ms of behaviour time

}  // namespace

void SleepState::enter(PetContext& context, const Json&) {
    if (hasState(context, "sit_to_sleep")) {
        playOnceThen(context, "sit_to_sleep", StateName::Sleep,
                     [&context] { playAnim(context, StateName::Sleep); });
    } else {
        playAnim(context, StateName::Sleep);
    }
    setGravity(context, false);
    setVelocity(context, 0, 0);
    context.pet.direction = Direction::UNKNOWN;
    m_timer = 0;
}

void SleepState::update(PetContext& context, double stepMs) {
    m_timer += stepMs;
    if (m_timer >= SLEEP_DURATION)
        context.fsm.transition(StateName::Wake);
}

// Every update before the one that ends the sleep only counts time.
std::int64_t SleepState::updatesWithoutEffect(double stepMs) const {
    // With 100 ms left and steps of 50 ms the second update wakes the pet, so one may be put off.
    return updatesBefore(SLEEP_DURATION - m_timer, stepMs);
}

void SleepState::exit(PetContext&) {
    m_timer = 0;
}

}  // namespace pomi::engine
