/*
 * Gives the pet's states their do-nothing defaults and the shared helpers through which they
 * animate, move and turn the sprite. The helpers keep no state of their own: they act on the
 * context passed in, and those that touch the physics body do nothing when the sprite has none.
 * One-off animations are started here, but the follow-up action is left with the state machine,
 * which runs it on completion or after a hold.
 */
#include "engine/behaviour/PetState.h"

#include <algorithm>
#include <cmath>

namespace pomi::engine {

namespace {

// Counts the frames of one walk cycle: the explicit list if it has entries, else a non-zero
// frameMax. Failing both, it returns the frame rate itself, which makes the cycle last exactly one
// second.
double walkCycleFrames(const PetContext& context) {
    const auto walk = std::find_if(
        context.sprite.states.begin(), context.sprite.states.end(),
        [](const PetDefinition::State& state) { return state.first == StateName::Walk; });
    if (walk != context.sprite.states.end()) {
        const StateDefinition& state = walk->second;
        if (state.frames && !state.frames->empty())
            return static_cast<double>(state.frames->size());
        if (state.frameMax != 0)
            return state.frameMax;
    }
    return context.frameRate;
}

}  // namespace

void PetState::enter(PetContext&, const Json&) {}
std::int64_t PetState::updatesBefore(double remainingMs, double stepMs) {
    if (stepMs <= 0)
        return 0;
    // The update that reaches the limit is left out, as it is the one that acts: 250 ms left at
    // 100 ms a step takes three updates, so 2 come before it. A limit already reached gives 0.
    const auto untilThere = static_cast<std::int64_t>(std::ceil(remainingMs / stepMs));
    return std::max<std::int64_t>(0, untilThere - 1);
}

void PetState::update(PetContext&, double) {}
void PetState::exit(PetContext&) {}
void PetState::onHitWall(PetContext&, WallSide) {}
void PetState::onLanded(PetContext&) {}
void PetState::onDragStart(PetContext&) {}
void PetState::onDragEnd(PetContext&, double, double) {}

void PetState::playAnim(PetContext& context, std::string_view state, int repeat, double speed) {
    engine2d::Sprite& sprite = context.pet.sprite;
    const std::string key = AnimationRegistry::getStateName(state, context.sprite);
    const engine2d::Animation* shown = sprite.animation().current();
    // Comparing keys lets states ask for the same looping animation repeatedly without restarting
    // it.
    if (!shown || shown->key() != key) {
        if (const engine2d::Animation* animation = context.animations.find(key)) {
            sprite.play(*animation,
                        engine2d::PlayOptions{.repeat = repeat, .ignoreIfPlaying = false});
        } else {
            // A state the pet has no pictures for: hold the picture it shows, rather than
            // let the last animation (a looping walk, say) go on while the pet climbs.
            sprite.animation().stop();
        }
    }
    // Outside the check above, so that a new speed also reaches an animation that is already
    // running.
    sprite.animation().setTimeScale(speed);
}

void PetState::playOnceThen(PetContext& context, std::string_view state,
                            std::string_view waitingState, std::function<void()> then) {
    playAnim(context, state, 0);
    const std::string key = AnimationRegistry::getStateName(state, context.sprite);
    // Without an animation no completion would ever arrive and the pet would stay stuck waiting,
    // so a timed hold takes its place.
    if (context.animations.find(key)) {
        context.fsm.onceAnimationComplete(std::string(waitingState), std::move(then));
    } else {
        context.fsm.afterHold(std::string(waitingState), MISSING_ANIMATION_HOLD_MS,
                              std::move(then));
    }
}

void PetState::setGravity(PetContext& context, bool on) {
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setAllowGravity(on);
}

void PetState::faceLeft(PetContext& context, bool left) {
    engine2d::Sprite& sprite = context.pet.sprite;
    const engine2d::Vec2 scale = sprite.scale();
    // A negative x scale means facing left. Flipping only the sign keeps the size: at -0.6, a
    // request to face right gives 0.6, and a second one changes nothing.
    if ((scale.x < 0) != left)
        sprite.setScale({-scale.x, scale.y});
}

// Divides the stride by the time of one walk cycle, so a longer cycle means a slower pet. A
// picture 100 wide at base scale 0.6 strides 18.6; with 12 frames at 24 per second the cycle takes
// 0.5 s, giving 37.2 units per second when the other factors are 1.
double PetState::getWalkVelocity(const PetContext& context) {
    const double cycleSeconds =
        context.frameRate > 0 ? walkCycleFrames(context) / context.frameRate : 0;
    // Guards the division below; a frame rate of 0 or less also ends up here.
    if (cycleSeconds <= 0)
        return context.moveVelocity;

    double monitorScale = 1;
    double monitorMultiplier = 1;
    // Without a monitor, or without an entry for its label, the factors stay at 1.
    if (const DesktopMonitor* monitor = context.scene.walkingMonitor(context.pet)) {
        monitorScale = monitor->scale;
        const auto& multipliers = context.behavior.monitorWalkSpeedMultipliers;
        if (const auto entry = multipliers.find(monitor->label); entry != multipliers.end()) {
            monitorMultiplier = entry->second;
        }
    }
    const double pictureWidth = context.pet.sprite.frame().width;
    return pictureWidth * context.baseScale * STRIDE_PER_BODY_WIDTH * monitorScale *
           context.behavior.walkSpeedMultiplier * monitorMultiplier / cycleSeconds;
}

// Asks what the pet lists, not what the machine has registered: a registered state may still be
// absent here.
bool PetState::hasState(const PetContext& context, std::string_view state) {
    const auto& states = context.pet.availableStates;
    return std::find(states.begin(), states.end(), state) != states.end();
}

Json PetState::wallData(const char* key, WallSide side) {
    return Json{{key, side == WallSide::Right ? "right" : "left"}};
}

WallSide PetState::wallSide(const Json& data, const char* key) {
    // A transition made without data passes a null Json, which counts as the left wall.
    if (!data.is_object())
        return WallSide::Left;
    const auto side = data.find(key);
    return side != data.end() && *side == "right" ? WallSide::Right : WallSide::Left;
}

void PetState::setVelocity(PetContext& context, double x, double y) {
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setVelocity({x, y});
}

void PetState::setVelocityX(PetContext& context, double x) {
    if (engine2d::Body* body = context.pet.sprite.body())
        body->setVelocityX(x);
}

double PetState::velocityY(const PetContext& context) {
    const engine2d::Body* body = context.pet.sprite.body();
    // Without a body the pet counts as not moving vertically.
    return body ? body->velocity().y : 0;
}

}  // namespace pomi::engine
