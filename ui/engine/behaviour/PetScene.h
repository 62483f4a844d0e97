#pragma once

#include "engine/monitors/DesktopMonitor.h"
#include "engine/pet/Pet.h"

namespace pomi::engine {

// What a pet's states ask of the scene around them.
class PetScene {
public:
    virtual ~PetScene() = default;
    // Too close to a seam between monitors (or over no monitor) to settle there.
    virtual bool isBadSpot(const Pet& pet) const = 0;
    // Where the pet goes to sleep: a corner of its monitor, or its own x.
    virtual double getSleepCornerX(const Pet& pet) const = 0;
    // The monitor whose walking speed applies: the pet's monitor, else the primary,
    // else the first; none without monitors.
    virtual const DesktopMonitor* walkingMonitor(const Pet& pet) const = 0;
};

}  // namespace pomi::engine
