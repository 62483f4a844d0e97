#pragma once

#include <string>

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "wake": a slow wake-up of two seconds of behaviour time, then back to idling.
class WakeState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void exit(PetContext& context) override;

private:
    double m_timer = 0;     // ms awake
    double m_duration = 0;  // ms until the pet idles
    std::string m_returnState{StateName::Idle};
};

}  // namespace pomi::engine
