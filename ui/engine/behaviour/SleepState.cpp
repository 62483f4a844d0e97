#include "engine/behaviour/SleepState.h"

#include <algorithm>
#include <cmath>

namespace pomi::engine {

namespace {

constexpr double SLEEP_DURATION = 1200000;  // ms of behaviour time

}  // namespace

void SleepState::enter(PetContext& context, const Json&) {
    if (hasState(context, "sit_to_sleep")) {
        playAnim(context, "sit_to_sleep", 0);
        context.fsm.onceAnimationComplete(std::string(StateName::Sleep),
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
    if (stepMs <= 0)
        return 0;
    const auto untilWaking =
        static_cast<std::int64_t>(std::ceil((SLEEP_DURATION - m_timer) / stepMs));
    return std::max<std::int64_t>(0, untilWaking - 1);
}

void SleepState::exit(PetContext&) {
    m_timer = 0;
}

}  // namespace pomi::engine
