#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/AnimationRegistry.h"
#include "engine/PetDefinition.h"
#include "engine/behaviour/BehaviourTunables.h"
#include "engine/behaviour/Mood.h"
#include "engine/behaviour/PetScene.h"
#include "engine/host/Console.h"
#include "engine/host/PageHost.h"
#include "engine/pet/Pet.h"
#include "engine/pet/PetBehaviour.h"
#include "engine2d/AnimationStore.h"
#include "engine2d/RandomSource.h"
#include "engine2d/WallClock.h"

namespace pomi::engine {

class PetState;
class PetStateMachine;

// What the machine is made with, besides the pet and its scene.
struct PetStateMachineOptions {
    bool allowClimbing = false;
    double frameRate = 24;       // frames per second of every animation
    double moveVelocity = 56.4;  // climbing and crawling speed, canvas units per s
    double baseScale = 0.6;      // the effective scale, without the monitor's factor
    PetDefinition sprite;        // the pet's definition
};

// Where the machine lives: the stores, chance, the wall clock, the console and the mood
// shared by every pet of the page.
struct PetEnvironment {
    const AnimationRegistry& animationRegistry;
    engine2d::AnimationStore& animations;
    engine2d::RandomSource& random;
    const engine2d::WallClock& wallClock;
    Console& console;
    Mood& mood;
};

// Handed to every state call.
struct PetContext {
    Pet& pet;
    PetScene& scene;
    const AnimationRegistry& animationRegistry;
    bool allowClimbing = false;
    double frameRate = 24;
    double moveVelocity = 56.4;
    double baseScale = 0.6;
    PetDefinition sprite;
    BehaviourTunables behavior;
    PetStateMachine& fsm;
    engine2d::AnimationStore& animations;
    engine2d::RandomSource& random;
    const engine2d::WallClock& wallClock;
    Console& console;
    Mood& mood;
};

// Decides what one pet does, one state at a time. It takes over the animation-complete
// handler of the pet's sprite.
class PetStateMachine final : public PetBehaviour {
public:
    PetStateMachine(Pet& pet, PetScene& scene, PetStateMachineOptions options,
                    PetEnvironment environment);
    ~PetStateMachine() override;
    PetStateMachine(const PetStateMachine&) = delete;
    PetStateMachine& operator=(const PetStateMachine&) = delete;

    // Throws std::runtime_error "FSM: unknown start state \"x\"" for a name not registered.
    void start(std::optional<std::string_view> stateName = std::nullopt);
    void transition(std::string_view stateName) override;
    void transition(std::string_view stateName, const Json& data);
    void update(double stepMs);
    // The current state's PetState::updatesWithoutEffect.
    std::int64_t updatesWithoutEffect(double stepMs) const;

    void onHitWall(WallSide side) override;
    void onLanded() override;
    void onDragStart(bool enterDrag = true);
    void onDragEnd(double velocityX, double velocityY);

    const std::string& currentState() const override { return m_current; }
    const std::string& previousState() const { return m_previous; }
    PetContext& context() { return m_context; }
    const PetContext& context() const { return m_context; }
    void setAllowClimbing(bool allow) { m_context.allowClimbing = allow; }

    // Runs the action when the pet next finishes an animation, if it is then still in the
    // state. A newer wait replaces an older one.
    void onceAnimationComplete(std::string stateName, std::function<void()> action);
    // The same wait for an animation the pet does not have: the action runs once `holdMs` of
    // behaviour time have passed, if the pet is then still in the state.
    void afterHold(std::string stateName, double holdMs, std::function<void()> action);

private:
    PetState* find(std::string_view stateName) const;
    // The first of the pet's states that is registered and is not a falling one.
    std::optional<std::string> fallbackState() const;
    void animationCompleted();

    PetContext m_context;
    std::map<std::string, std::unique_ptr<PetState>, std::less<>> m_states;
    std::string m_current;
    std::string m_previous;
    std::string m_waitingState;
    std::function<void()> m_onAnimationComplete;
    std::optional<double> m_holdRemainingMs;  // while a wait stands in for a missing animation
    // The sprite's handler reaches the machine through this, so it does nothing once the
    // machine is gone, whichever of the two goes first.
    std::shared_ptr<PetStateMachine*> m_self;
};

}  // namespace pomi::engine
