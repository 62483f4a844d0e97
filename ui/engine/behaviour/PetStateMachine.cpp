/*
 * Runs one pet's behaviour by keeping a single current state and passing updates and events on to
 * it. The constructor registers the state objects and hooks the sprite's completion handler, but
 * no state is entered until start is called. Transitions leave the old state, record both names
 * and then enter the new one. Beside the states the machine holds at most one pending wait, ended
 * by an animation or by a timed hold, whose action runs only if the pet is still in the state it
 * was registered for.
 */
#include "engine/behaviour/PetStateMachine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/behaviour/ClimbState.h"
#include "engine/behaviour/CrawlState.h"
#include "engine/behaviour/DragState.h"
#include "engine/behaviour/FallState.h"
#include "engine/behaviour/IdleState.h"
#include "engine/behaviour/JumpState.h"
#include "engine/behaviour/PettingState.h"
#include "engine/behaviour/SleepState.h"
#include "engine/behaviour/WakeState.h"
#include "engine/behaviour/WalkState.h"
#include "engine/behaviour/WalkToSitState.h"
#include "engine/behaviour/WalkToSleepState.h"
#include "engine/pet/StateNames.h"

namespace pomi::engine {

namespace {

std::string inQuotes(std::string_view name) {
    return "\"" + std::string(name) + "\"";
}

// Bad tunables do not stop the pet from being made: each problem becomes one console warning.
BehaviourTunables behaviorOf(const PetDefinition& definition, Console& console) {
    std::vector<std::string> problems;
    BehaviourTunables behavior = BehaviourTunables::fromJson(definition.behavior, &problems);
    for (const std::string& problem : problems) {
        console.warn("Pet " + inQuotes(definition.name) + ": " + problem + "; the default is used");
    }
    return behavior;
}

}  // namespace

PetStateMachine::PetStateMachine(Pet& pet, PetScene& scene, PetStateMachineOptions options,
                                 PetEnvironment environment)
    : m_context{
          .pet = pet,
          .scene = scene,
          .animationRegistry = environment.animationRegistry,
          .allowClimbing = options.allowClimbing,
          .frameRate = options.frameRate,
          .moveVelocity = options.moveVelocity,
          .baseScale = options.baseScale,
          .sprite = options.sprite,
          .behavior = behaviorOf(options.sprite, environment.console),
          .fsm = *this,
          .animations = environment.animations,
          .random = environment.random,
          .wallClock = environment.wallClock,
          .console = environment.console,
          .mood = environment.mood,
      } {
    // The four calm names share a class but not an object, so each keeps its own timers. States
    // are registered whether or not the pet lists them.
    for (const std::string_view calm :
         {StateName::Idle, StateName::Stand, StateName::Sit, StateName::Greet})
        m_states.emplace(calm, std::make_unique<IdleState>(std::string(calm)));
    m_states.emplace(StateName::Walk, std::make_unique<WalkState>());
    m_states.emplace(StateName::Fall, std::make_unique<FallState>());
    m_states.emplace(StateName::Jump, std::make_unique<JumpState>());
    m_states.emplace(StateName::Drag, std::make_unique<DragState>());
    m_states.emplace(StateName::Climb, std::make_unique<ClimbState>());
    m_states.emplace(StateName::Crawl, std::make_unique<CrawlState>());
    m_states.emplace(StateName::Sleep, std::make_unique<SleepState>());
    m_states.emplace(StateName::WalkToSleep, std::make_unique<WalkToSleepState>());
    m_states.emplace(StateName::WalkToSit, std::make_unique<WalkToSitState>());
    m_states.emplace(StateName::Wake, std::make_unique<WakeState>());
    m_states.emplace(StateName::Petting, std::make_unique<PettingState>());

    m_self = std::make_shared<PetStateMachine*>(this);
    // The handler holds only a weak reference, so a sprite that outlives the machine finds the
    // lock empty and does nothing.
    pet.sprite.setAnimationCompleteHandler([self = std::weak_ptr<PetStateMachine*>(m_self)](
                                               engine2d::Sprite&, const engine2d::Animation&) {
        if (const auto machine = self.lock())
            (*machine)->animationCompleted();
    });
}

PetStateMachine::~PetStateMachine() = default;

// Without a name it prefers "fall", then the pet's first listed state. A listed name that is not
// registered throws, just like an unknown argument, and the current state is then left as it was.
void PetStateMachine::start(std::optional<std::string_view> stateName) {
    std::string name;
    if (stateName) {
        name = *stateName;
    } else {
        const auto& states = m_context.pet.availableStates;
        const bool hasFall =
            std::find(states.begin(), states.end(), StateName::Fall) != states.end();
        // A pet without states rests, as the scene starts such a pet.
        name = hasFall          ? std::string(StateName::Fall)
               : states.empty() ? std::string(StateName::Idle)
                                : states.front();
    }
    PetState* state = find(name);
    if (!state)
        throw std::runtime_error("FSM: unknown start state " + inQuotes(name));
    // Set before entering, since enter may itself ask the machine for a transition, which has to
    // leave this state.
    m_current = name;
    state->enter(m_context, Json());
}

void PetStateMachine::transition(std::string_view stateName) {
    transition(stateName, Json());
}

void PetStateMachine::transition(std::string_view stateName, const Json& data) {
    std::string target(stateName);
    PetState* next = find(target);
    if (!next) {
        // An unregistered name is replaced, not refused: a pet listing "dance" and "stand" that is
        // sent to "dance" goes to "stand", as no "dance" is registered. With no fallback the pet
        // stays in its current state.
        const std::optional<std::string> fallback = fallbackState();
        if (!fallback) {
            m_context.console.warn("FSM: no valid fallback from " + inQuotes(stateName));
            return;
        }
        m_context.console.warn("FSM: unknown state " + inQuotes(stateName) + ", falling back to " +
                               inQuotes(*fallback));
        target = *fallback;
        next = find(target);
    }
    // Asking for the current state, directly or by fallback, neither exits nor re-enters it, so
    // its timers run on.
    if (target == m_current)
        return;
    if (PetState* current = find(m_current))
        current->exit(m_context);
    // Both names must change after the exit and before the enter: idling reads the previous state
    // on entry to tell a landing, a walk or a waking apart.
    m_previous = std::exchange(m_current, std::move(target));
    next->enter(m_context, data);
}

void PetStateMachine::update(double stepMs) {
    if (PetState* state = find(m_current))
        state->update(m_context, stepMs);
    // The hold counts down after the state's own update, so a hold begun during that update
    // already loses this step.
    if (m_holdRemainingMs) {
        *m_holdRemainingMs -= stepMs;
        if (*m_holdRemainingMs <= 0)
            animationCompleted();
    }
}

// The earlier of two events sets the limit: the state's own next action and the end of a hold.
// With 120 ms of hold left at 50 ms a step, the third update ends it, so at most 2 are free even
// if the state allows 9.
std::int64_t PetStateMachine::updatesWithoutEffect(double stepMs) const {
    const PetState* state = find(m_current);
    std::int64_t updates = state ? state->updatesWithoutEffect(stepMs) : 0;
    if (m_holdRemainingMs && stepMs > 0) {
        const auto untilTheHoldEnds =
            static_cast<std::int64_t>(std::ceil(*m_holdRemainingMs / stepMs)) - 1;
        updates = std::min(updates, std::max<std::int64_t>(0, untilTheHoldEnds));
    }
    return updates;
}

void PetStateMachine::onHitWall(WallSide side) {
    if (PetState* state = find(m_current))
        state->onHitWall(m_context, side);
}

void PetStateMachine::onLanded() {
    if (PetState* state = find(m_current))
        state->onLanded(m_context);
}

// The state being interrupted hears of the drag first, while it is still current. Passing false
// tells it without entering "drag".
void PetStateMachine::onDragStart(bool enterDrag) {
    if (PetState* state = find(m_current))
        state->onDragStart(m_context);
    if (enterDrag)
        transition(StateName::Drag);
}

void PetStateMachine::onDragEnd(double velocityX, double velocityY) {
    if (PetState* state = find(m_current))
        state->onDragEnd(m_context, velocityX, velocityY);
}

void PetStateMachine::onceAnimationComplete(std::string stateName, std::function<void()> action) {
    m_waitingState = std::move(stateName);
    m_onAnimationComplete = std::move(action);
    // Drops the countdown of a replaced hold, which would otherwise run the new action too early.
    m_holdRemainingMs.reset();
}

void PetStateMachine::afterHold(std::string stateName, double holdMs,
                                std::function<void()> action) {
    onceAnimationComplete(std::move(stateName), std::move(action));
    // Must follow the call above, which clears any hold.
    m_holdRemainingMs = holdMs;
}

// Gives null for an unregistered name. Before start no state is current, so updates and events
// then pass without effect.
PetState* PetStateMachine::find(std::string_view stateName) const {
    const auto it = m_states.find(stateName);
    return it != m_states.end() ? it->second.get() : nullptr;
}

// The pet's own listing order decides which state wins.
std::optional<std::string> PetStateMachine::fallbackState() const {
    for (const std::string& name : m_context.pet.availableStates) {
        if (!isFallingState(name) && find(name))
            return name;
    }
    return std::nullopt;
}

// Ends the pending wait, whether the sprite finished an animation or a hold ran out. With nothing
// pending it does nothing.
void PetStateMachine::animationCompleted() {
    // Taken out first: the action may wait again (lying down, then sleeping).
    m_holdRemainingMs.reset();
    const std::string state = std::exchange(m_waitingState, {});
    const std::function<void()> action = std::exchange(m_onAnimationComplete, nullptr);
    // If the pet has moved on to another state the action is dropped, not kept for a later return.
    if (action && state == m_current)
        action();
}

}  // namespace pomi::engine
