#pragma once

#include <vector>

#include "engine/pet/Pet.h"

namespace pomi::engine {

// The cursor poller and click-through switch of the overlay, as the scene drives it.
class InputManager {
public:
    virtual ~InputManager() = default;
    virtual void setPets(const std::vector<Pet*>& pets) = 0;
    // At a behaviour tick: look whether the cursor is over a pet and switch click-through.
    virtual void checkIsMouseInOnPet() = 0;
    // How long a poll is sure to find what the last one found (the cursor rests): polls
    // before then need not run on time. 0 unless the host can tell.
    virtual double msPollsUnchanged() { return 0; }
    virtual void turnOnIgnoreCursorEvents() = 0;
};

}  // namespace pomi::engine
