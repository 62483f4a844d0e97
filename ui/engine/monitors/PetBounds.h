#pragma once

#include "engine/monitors/DesktopMonitor.h"
#include "engine/monitors/FloorModel.h"
#include "engine/pet/Pet.h"

namespace pomi::engine {

// The rules that keep a pet on the monitors: floors, outer walls and the top edge, passing
// from one monitor to the next, rescue, and the monitor's scale and gravity. A pet without
// a state machine counts as not airborne and gets no calls; one without a physics body
// keeps what only a body could change.
class PetBounds {
public:
    static constexpr double kRescueReach = 300;  // below a monitor's bottom, canvas units
    static constexpr double kLandingSlack =
        2;  // below the floor before a pet is put back, canvas units
    static constexpr double kSeamKeepOut =
        1.5;  // half widths from a seam where a pet will not settle
    static constexpr double kWorldGravity = 1000;  // canvas units per s²

    explicit PetBounds(const FloorModel& floors) : m_floors(floors) {}

    // Over no monitor, or so close to a seam that the pet would stand across it.
    bool isBadSpot(const Pet& pet) const;
    // Where the pet would sleep: the corner at the outer edge of its monitor, else the
    // nearer corner; its own x over no monitor.
    double getSleepCornerX(const Pet& pet) const;
    // The monitor whose walking speed applies: the pet's monitor, else the primary, else
    // the first; none without monitors.
    const DesktopMonitor* walkingMonitor(const Pet& pet) const;

    // Every frame, for a pet whose body is enabled (others are left alone): floors, outer
    // walls, the top edge and passing onto another monitor.
    void enforceBounds(Pet& pet) const;
    // A pet that is not airborne and has left every monitor (with 300 units of reach below
    // each) goes to the middle of the primary monitor's floor, in "idle".
    void rescueFallenPet(Pet& pet) const;
    // A pet below the floor of the monitor under it is put on that floor.
    void clampPetToWorkArea(Pet& pet) const;
    // Scales the pet to effectiveScale times its monitor's scale, keeping the way it faces,
    // and gives its body the extra gravity of that monitor.
    void updatePetScaleForMonitor(Pet& pet, double effectiveScale) const;

    // Falling, jumping or carried: the states that land rather than stand.
    static bool isAirborne(const Pet& pet);
    // Picture width × |horizontal scale| × 0.5: from the anchor to either side.
    static double halfWidth(const Pet& pet);
    // Picture height × |vertical scale|.
    static double drawnHeight(const Pet& pet);

private:
    const DesktopMonitor* monitorUnder(const Pet& pet) const;
    const DesktopMonitor* labelledMonitor(const Pet& pet) const;
    void enforceOverVoid(Pet& pet, bool airborne) const;
    void enforceWithinMonitor(Pet& pet, const DesktopMonitor& monitor, bool airborne) const;

    const FloorModel& m_floors;
};

}  // namespace pomi::engine
