#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Recorders.h"
#include "engine/AnimationRegistry.h"
#include "engine/PetDefinition.h"
#include "engine/behaviour/PetStateMachine.h"
#include "engine/host/Console.h"
#include "engine2d/AnimationStore.h"
#include "engine2d/RandomSource.h"
#include "engine2d/Sprite.h"
#include "engine2d/TextureStore.h"
#include "engine2d/WallClock.h"

namespace pomi::engine::testing {

// Hands out the given numbers in order, then `rest` for ever.
class ScriptedRandom final : public engine2d::RandomSource {
public:
    void script(std::vector<double> draws) { m_draws.assign(draws.begin(), draws.end()); }
    double next() override {
        ++drawn;
        if (m_draws.empty())
            return rest;
        const double draw = m_draws.front();
        m_draws.pop_front();
        return draw;
    }
    bool exhausted() const { return m_draws.empty(); }

    double rest = 0.99;  // nothing left to chance happens
    int drawn = 0;

private:
    std::deque<double> m_draws;
};

class FakeWallClock final : public engine2d::WallClock {
public:
    double nowMs() const override { return now; }
    double now = 1e9;  // long after the start of the epoch, so no cooldown is running
};

// One monitor, a fixed sleep corner and a switchable bad spot.
class FakePetScene final : public PetScene {
public:
    bool isBadSpot(const Pet&) const override { return badSpot; }
    double getSleepCornerX(const Pet& pet) const override {
        return sleepCornerX.value_or(pet.sprite.position().x);
    }
    const DesktopMonitor* walkingMonitor(const Pet&) const override {
        return monitor ? &*monitor : nullptr;
    }

    bool badSpot = false;
    std::optional<double> sleepCornerX;
    std::optional<DesktopMonitor> monitor =
        DesktopMonitor{.width = 1920, .height = 1080, .scale = 1, .label = "main"};
};

// A pet with its sprite, body, pictures and animations, and a state machine around it.
// Pictures are frames of the given size without pixels: behaviour only needs their sizes.
class PetWorld {
public:
    static constexpr double TICK_MS = 1000.0 / 24;

    // Image-per-frame definitions get a picture per frame and their animations.
    void make(PetDefinition definition, PetStateMachineOptions options = {},
              int pictureWidth = 256) {
        definition.lowerStateNames();
        if (definition.useIndividualFrames)
            addPictures(definition, pictureWidth);
        const engine2d::Texture& first =
            textures.getOrMissing(firstPictureKey(definition, pictureWidth));
        sprite = std::make_unique<engine2d::Sprite>(engine2d::Vec2{500, 1000}, first, 0);
        sprite->enableBody(engine2d::BodyDef{.allowGravity = false});
        sprite->setScale({options.baseScale, options.baseScale});
        pet = std::make_unique<Pet>(*sprite);
        for (const auto& state : definition.states)
            pet->availableStates.push_back(state.first);
        pet->id = definition.name;
        options.sprite = std::move(definition);
        m_options = std::move(options);
        fsm = newMachine();
    }

    // Another machine for the same pet, as a scene that replaces one would make.
    std::unique_ptr<PetStateMachine> newMachine() {
        return std::make_unique<PetStateMachine>(
            *pet, scene, m_options,
            PetEnvironment{registry, animations, chance ? *chance : random, clock, console, mood});
    }

    // Behaviour ticks of 1000/24 ms, the animation moving on with them.
    void tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            sprite->updateAnimation(TICK_MS);
            fsm->update(TICK_MS);
        }
    }
    void tickFor(double ms) { tick(static_cast<int>(ms / TICK_MS + 0.5)); }

    engine2d::Body& body() { return *sprite->body(); }
    std::string animationKey() const {
        const engine2d::Animation* shown = sprite->animation().current();
        return shown ? shown->key() : std::string();
    }

    RecordingHostLog log;
    engine2d::TextureStore textures;
    engine2d::AnimationStore animations{textures};
    AnimationRegistry registry{24, log};
    ScriptedRandom random;
    engine2d::RandomSource* chance = nullptr;  // draws from here instead of `random` when set
    FakeWallClock clock;
    RecordingConsole console;
    Mood mood;
    FakePetScene scene;
    std::unique_ptr<engine2d::Sprite> sprite;
    std::unique_ptr<Pet> pet;
    std::unique_ptr<PetStateMachine> fsm;

private:
    PetStateMachineOptions m_options;

    void addPictures(const PetDefinition& definition, int pictureWidth) {
        for (const auto& [state, stateDefinition] : definition.states) {
            for (std::size_t i = 0;
                 i < stateDefinition.frames.value_or(std::vector<std::string>{}).size(); ++i) {
                textures.add(definition.name + "-" + state + "-" + std::to_string(i),
                             frames(pictureWidth));
            }
        }
        for (const auto& animation : registry.getAnimationConfigForIndividualFrames(definition)) {
            animations.create(animation);
        }
    }

    std::string firstPictureKey(const PetDefinition& definition, int pictureWidth) {
        if (definition.useIndividualFrames && !definition.states.empty()) {
            return definition.name + "-" + definition.states.front().first + "-0";
        }
        textures.add(definition.name, frames(pictureWidth));
        return definition.name;
    }

    static std::shared_ptr<const engine2d::FrameSet> frames(int width) {
        engine2d::Frame frame;
        frame.width = width;
        frame.height = 256;
        return std::make_shared<const engine2d::FrameSet>(engine2d::FrameSet{frame});
    }
};

// A pet of the image-per-frame form with one picture per state unless given more.
inline PetDefinition petWithStates(const std::vector<std::string>& states,
                                   const std::string& name = "Kit") {
    nlohmann::ordered_json json{{"name", name},
                                {"useIndividualFrames", true},
                                {"states", nlohmann::ordered_json::object()}};
    for (const std::string& state : states)
        json["states"][state] = {{"frames", {"/" + state + ".png"}}};
    return PetDefinition::fromJson(json);
}

}  // namespace pomi::engine::testing
