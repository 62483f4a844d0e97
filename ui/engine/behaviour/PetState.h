#pragma once

#include <cstdint>
#include <functional>

#include <string_view>

#include "engine/behaviour/PetStateMachine.h"
#include "engine/host/PageHost.h"
#include "engine/pet/PetBehaviour.h"
#include "engine/pet/StateNames.h"

namespace pomi::engine {

// Each walk cycle carries the pet this share of its drawn width.
inline constexpr double STRIDE_PER_BODY_WIDTH = 0.31;

// One thing a pet can be doing. The machine makes one object per state name and calls
// these as the pet lives; each does nothing unless a state says otherwise.
class PetState {
public:
    virtual ~PetState() = default;

    virtual void enter(PetContext& context, const Json& data);
    virtual void update(PetContext& context, double stepMs);
    virtual void exit(PetContext& context);
    virtual void onHitWall(PetContext& context, WallSide side);
    virtual void onLanded(PetContext& context);
    virtual void onDragStart(PetContext& context);
    virtual void onDragEnd(PetContext& context, double velocityX, double velocityY);
    // How many of the next updates of `stepMs` change nothing but the state's own count of
    // time, so that they may run late, together; 0 unless a state says otherwise.
    virtual std::int64_t updatesWithoutEffect(double /*stepMs*/) const { return 0; }

protected:
    // Updates of `stepMs` before the one that brings a timer to `remainingMs`.
    static std::int64_t updatesBefore(double remainingMs, double stepMs);

    // Upward speed (canvas units per s) from which a thrown or falling pet counts as rising.
    static constexpr double RISING_THRESHOLD = 20;
    // How long a pet without a state's animation holds its picture where it would play that
    // animation once (lying down, sitting down, being stroked): ms of behaviour time.
    static constexpr double MISSING_ANIMATION_HOLD_MS = 500;

    // Plays the state's animation unless it is the one shown already; in both cases sets
    // its speed. A pet without that animation keeps its picture.
    static void playAnim(PetContext& context, std::string_view state, int repeat = -1,
                         double speed = 1);
    // Plays the state's animation once and runs `then` when it ends, if the pet is still in
    // `waitingState`; without that animation, after MISSING_ANIMATION_HOLD_MS instead.
    static void playOnceThen(PetContext& context, std::string_view state,
                             std::string_view waitingState, std::function<void()> then);
    static void setGravity(PetContext& context, bool on);
    // Mirrors the pet to face left, or back to the right, when it faces the other way.
    static void faceLeft(PetContext& context, bool left);
    // Canvas units per second.
    static double getWalkVelocity(const PetContext& context);
    static bool hasState(const PetContext& context, std::string_view state);

    // Which wall a climb or crawl starts from, as it travels between states: {key: "left"}.
    static Json wallData(const char* key, WallSide side);
    // Anything but "right" means the left wall.
    static WallSide wallSide(const Json& data, const char* key);

    static void setVelocity(PetContext& context, double x, double y);
    static void setVelocityX(PetContext& context, double x);
    static double velocityY(const PetContext& context);
};

}  // namespace pomi::engine
