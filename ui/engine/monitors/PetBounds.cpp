/*
 * Keeps a pet's anchor, the point between its feet, on the monitors that the floor model
 * describes, with y growing downwards. The per-frame check takes one of three paths by what lies
 * under the anchor: no monitor, a monitor other than the one the pet is labelled with, or its own.
 * It corrects position and velocity, switches gravity off for a pet put on a floor, and reports
 * landings and wall hits to the state machine. The label stored in the pet carries its monitor
 * from one frame to the next.
 */
#include "engine/monitors/PetBounds.h"

#include <cmath>

#include "engine/pet/StateNames.h"

namespace pomi::engine {

namespace {

using engine2d::Body;
using engine2d::Vec2;

void setX(Pet& pet, double x) {
    pet.sprite.setPosition({x, pet.sprite.position().y});
}
void setY(Pet& pet, double y) {
    pet.sprite.setPosition({pet.sprite.position().x, y});
}

// A pet without a body counts as standing still, so neither direction test holds for it.
double velocityX(const Pet& pet) {
    const Body* body = pet.sprite.body();
    return body ? body->velocity().x : 0;
}

// Vertical speed is left alone, so a pet stopped by a wall in mid-air goes on falling along it.
void stopHorizontal(Pet& pet) {
    if (Body* body = pet.sprite.body())
        body->setVelocityX(0);
}

// Stops the fall and keeps the pet where it is put.
void settle(Pet& pet) {
    if (Body* body = pet.sprite.body()) {
        body->setVelocityY(0);
        // Gravity switched off marks a pet as standing: the scene's tick takes a falling state
        // without gravity as a landing.
        body->setAllowGravity(false);
    }
}

// The machine needs no null check here: airborne comes from isAirborne(), which is true only for a
// pet that has one.
void landed(Pet& pet, bool airborne) {
    if (airborne)
        pet.fsm->onLanded();
}

// An airborne pet is held at the wall without being told. The machine is checked here because "not
// airborne" also covers a pet without one.
void hitWall(Pet& pet, bool airborne, WallSide side) {
    if (!airborne && pet.fsm)
        pet.fsm->onHitWall(side);
}

}  // namespace

bool PetBounds::isAirborne(const Pet& pet) {
    return pet.fsm && isAirborneState(pet.fsm->currentState());
}

double PetBounds::halfWidth(const Pet& pet) {
    // Facing left is a negative horizontal scale, hence the absolute value: a picture 128 wide at
    // scale -0.5 reaches 32 to either side.
    return pet.sprite.frame().width * std::abs(pet.sprite.scale().x) * 0.5;
}

double PetBounds::drawnHeight(const Pet& pet) {
    return pet.sprite.frame().height * std::abs(pet.sprite.scale().y);
}

const DesktopMonitor* PetBounds::monitorUnder(const Pet& pet) const {
    const Vec2 anchor = pet.sprite.position();
    return m_floors.getMonitorAtCanvasPos(anchor.x, anchor.y);
}

const DesktopMonitor* PetBounds::labelledMonitor(const Pet& pet) const {
    return pet.currentMonitorLabel ? m_floors.monitorByLabel(*pet.currentMonitorLabel) : nullptr;
}

bool PetBounds::isBadSpot(const Pet& pet) const {
    const DesktopMonitor* monitor = monitorUnder(pet);
    if (!monitor)
        return true;
    const double x = pet.sprite.position().x;
    // With a half width of 40 the pet must stand at least 60 from a seam; an outer edge sets no
    // such distance.
    const double keepOut = kSeamKeepOut * halfWidth(pet);
    if (m_floors.hasNeighbor(*monitor, Side::Left) && x - monitor->x < keepOut)
        return true;
    return m_floors.hasNeighbor(*monitor, Side::Right) && monitor->x + monitor->width - x < keepOut;
}

double PetBounds::getSleepCornerX(const Pet& pet) const {
    const double x = pet.sprite.position().x;
    const DesktopMonitor* monitor = monitorUnder(pet);
    if (!monitor)
        return x;
    const double h = halfWidth(pet);
    const double leftCorner = monitor->x + h;
    const double rightCorner = monitor->x + monitor->width - h;
    const bool leftOuter = !m_floors.hasNeighbor(*monitor, Side::Left);
    const bool rightOuter = !m_floors.hasNeighbor(*monitor, Side::Right);
    // A single outer edge wins even when it is farther away: on a monitor from 0 to 1920 with a
    // neighbour only on the right and a half width of 40, a pet at 1500 gets 40, not 1880.
    if (leftOuter != rightOuter)
        return leftOuter ? leftCorner : rightCorner;
    return std::abs(x - leftCorner) <= std::abs(x - rightCorner) ? leftCorner : rightCorner;
}

const DesktopMonitor* PetBounds::walkingMonitor(const Pet& pet) const {
    if (const DesktopMonitor* labelled = labelledMonitor(pet))
        return labelled;
    return m_floors.primaryMonitor();
}

void PetBounds::enforceBounds(Pet& pet) const {
    const Body* body = pet.sprite.body();
    if (!body || !body->enabled())
        return;

    // Read once, before any call to the state machine: a pet that lands in this frame still counts
    // as airborne in the wall checks that follow, so it gets no wall hit on top of the landing.
    const bool airborne = isAirborne(pet);
    const DesktopMonitor* monitor = monitorUnder(pet);
    if (!monitor) {
        enforceOverVoid(pet, airborne);
        return;
    }
    if (!pet.currentMonitorLabel)
        pet.currentMonitorLabel = monitor->label;

    if (monitor->label != *pet.currentMonitorLabel) {
        // Passed onto another monitor: a walking pet steps onto its floor and walks on.
        pet.currentMonitorLabel = monitor->label;
        // An airborne pet only changes its label and keeps its motion; the new monitor's floor and
        // walls apply from the next frame.
        if (airborne)
            return;
        setY(pet, m_floors.getMonitorFloor(*monitor));
        settle(pet);
        if (pet.fsm && pet.fsm->currentState() != StateName::Walk)
            pet.fsm->transition(StateName::Idle);
        return;
    }

    const DesktopMonitor* labelled = labelledMonitor(pet);
    enforceWithinMonitor(pet, labelled ? *labelled : *monitor, airborne);
}

void PetBounds::enforceOverVoid(Pet& pet, bool airborne) const {
    const DesktopMonitor* home = labelledMonitor(pet);
    if (!home)
        return;

    // An outer edge of its monitor holds the pet like a wall, but only on the side where it
    // has gone past it: a pet let go under a shorter neighbour, not moving, would otherwise
    // be thrown across its monitor to the far wall instead of landing where it is.
    const double h = halfWidth(pet);
    const double x = pet.sprite.position().x;
    const bool movingRight = velocityX(pet) > 0;
    const double limit = movingRight ? home->x + home->width - h : home->x + h;
    // Moving right on a monitor from 0 to 1920 with a half width of 40, the limit is 1880: a pet
    // at 1930 goes back to 1880, unless a neighbour on that side lets it pass.
    const bool pastLimit = movingRight ? x >= limit : x <= limit;
    if (pastLimit && !m_floors.getNeighborMonitor(*home, movingRight ? Side::Right : Side::Left)) {
        setX(pet, limit);
        stopHorizontal(pet);
    }

    // Read after the wall has had its say, so the floor is looked up for the corrected x.
    const Vec2 anchor = pet.sprite.position();
    const std::optional<FloorInVoid> floor = m_floors.getNearestFloorInVoid(anchor.x);
    if (!floor || anchor.y < floor->floor)
        return;
    setY(pet, floor->floor);
    settle(pet);
    // The label changes before the landing is reported, so a machine that asks for its walking
    // monitor gets the one it landed on.
    pet.currentMonitorLabel = floor->monitor->label;
    landed(pet, airborne);
}

void PetBounds::enforceWithinMonitor(Pet& pet, const DesktopMonitor& monitor, bool airborne) const {
    const double floor = m_floors.getMonitorFloor(monitor);
    const double h = halfWidth(pet);
    const double height = drawnHeight(pet);
    const double topLimit = monitor.y + height;
    const double leftLimit = monitor.x + h;
    const double rightLimit = monitor.x + monitor.width - h;

    // With the floor at 1040, a pet at 1042 is left alone and one at 1043 is put back to 1040.
    if (pet.sprite.position().y > floor + kLandingSlack) {
        setY(pet, floor);
        settle(pet);
        landed(pet, airborne);
    }
    // The state machine may have changed the body's motion above, so it is read afresh.
    if (pet.sprite.position().y - height <= monitor.y &&
        !m_floors.hasNeighbor(monitor, Side::Top)) {
        setY(pet, topLimit);
        if (Body* body = pet.sprite.body())
            body->setVelocityY(0);
        hitWall(pet, airborne, WallSide::Top);
    }
    if (pet.sprite.position().x <= leftLimit && !m_floors.hasNeighbor(monitor, Side::Left)) {
        setX(pet, leftLimit);
        // The limit test includes the limit itself, so a pet resting there matches again each
        // frame. Only one moving into the wall is reported, and it is stopped first, so that a
        // speed the machine sets in reply survives.
        if (velocityX(pet) < 0) {
            stopHorizontal(pet);
            hitWall(pet, airborne, WallSide::Left);
        }
    }
    if (pet.sprite.position().x >= rightLimit && !m_floors.hasNeighbor(monitor, Side::Right)) {
        setX(pet, rightLimit);
        if (velocityX(pet) > 0) {
            stopHorizontal(pet);
            hitWall(pet, airborne, WallSide::Right);
        }
    }
}

void PetBounds::rescueFallenPet(Pet& pet) const {
    if (isAirborne(pet))
        return;
    const Vec2 anchor = pet.sprite.position();
    // For a monitor from y 0 to 1080, an anchor down to 1380 still counts as on it.
    for (const DesktopMonitor& monitor : m_floors.desktop().monitors) {
        if (monitor.x <= anchor.x && anchor.x <= monitor.x + monitor.width &&
            monitor.y <= anchor.y && anchor.y <= monitor.y + monitor.height + kRescueReach) {
            return;
        }
    }
    const DesktopMonitor* primary = m_floors.primaryMonitor();
    if (!primary)
        return;

    pet.sprite.setPosition({primary->x + primary->width / 2, m_floors.getMonitorFloor(*primary)});
    if (Body* body = pet.sprite.body()) {
        body->setVelocity({0, 0});
        body->setAllowGravity(false);
    }
    // Without the new label, the next bounds check would take the move for a crossing between
    // monitors.
    pet.currentMonitorLabel = primary->label;
    if (pet.fsm)
        pet.fsm->transition(StateName::Idle);
}

void PetBounds::clampPetToWorkArea(Pet& pet) const {
    const DesktopMonitor* monitor = monitorUnder(pet);
    if (!monitor)
        return;
    const double floor = m_floors.getMonitorFloor(*monitor);
    if (floor >= pet.sprite.position().y)
        return;
    setY(pet, floor);
    settle(pet);
}

void PetBounds::updatePetScaleForMonitor(Pet& pet, double effectiveScale) const {
    const DesktopMonitor* monitor = monitorUnder(pet);
    if (!monitor)
        monitor = labelledMonitor(pet);
    if (!monitor)
        return;

    // An effective scale of 0.5 on a monitor of scale 1.5 gives 0.75, negated horizontally for a
    // pet facing left.
    const double scale = effectiveScale * monitor->scale;
    pet.sprite.setScale({pet.sprite.scale().x < 0 ? -scale : scale, scale});

    // Without a flagged primary the scale to compare with is 1, not the first monitor's.
    const DesktopMonitor* primary = m_floors.flaggedPrimaryMonitor();
    const double primaryScale = primary ? primary->scale : 1;
    // With the world's gravity this makes the total kWorldGravity × scale / primary scale.
    if (Body* body = pet.sprite.body()) {
        // Scale 1.5 beside a primary of 1 adds 500, for a total of 1500; on the primary itself the
        // extra is 0.
        body->setGravity({0, kWorldGravity * (monitor->scale / primaryScale - 1)});
    }
}

}  // namespace pomi::engine
