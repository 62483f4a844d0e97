#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "sleep": lies still for twenty minutes of behaviour time, then wakes.
class SleepState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;
    std::int64_t updatesWithoutEffect(double stepMs) const override;

private:
    double m_timer = 0;  // ms asleep
};

}  // namespace pomi::engine
