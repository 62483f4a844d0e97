#pragma once

#include <string>

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// The calm states "idle", "stand", "sit" and "greet": the pet rests, its mood drifts, and
// every few seconds it decides whether to go to sleep, walk off or rest on.
class IdleState final : public PetState {
public:
    explicit IdleState(std::string name) : m_name(std::move(name)) {}

    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;
    std::int64_t updatesWithoutEffect(double stepMs) const override;

private:
    void playRestAnimation(PetContext& context) const;
    static double nextWait(PetContext& context);

    std::string m_name;
    double m_timer = 0;           // ms since the last decision
    double m_duration = 0;        // ms to wait before the next decision
    double m_postLandTimer = -1;  // ms into the post-landing window; -1 when closed
};

}  // namespace pomi::engine
