#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/input/PageEvents.h"
#include "engine/input/PetContextMenu.h"
#include "engine/input/PetInteraction.h"
#include "engine/input/PollingInputManager.h"
#include "scene/SceneRig.h"

namespace pomi::engine::testing {

// The overlay's scene with the real pointer handling and the pet's menu, pictures from
// memory, the host faked and time in the test's hands. The test pet is drawn 64 x 64
// (scale 1) with an opaque block from 16 to 48 across and from 16 down to its feet.
class InteractionRig {
public:
    static SceneSettings drawnAtScaleOne() {
        SceneSettings settings;
        settings.petScale = 1;
        return settings;
    }

    static constexpr double kPetSize = 64;

    void start(VirtualDesktop desktop = desktopOf({monitor("main", 0, 0, 1920, 1080, 40, 1, true)}),
               SceneSettings settings = drawnAtScaleOne(), PetDefinition pet = testPet()) {
        engine2d::EngineDef def;
        def.canvasSize = {desktop.global_width, desktop.global_height};
        def.loading.decodeThreads = 1;
        decoder = std::make_unique<engine2d::testing::MemoryDecoder>();
        for (const auto& [state, definition] : pet.states) {
            if (!definition.frames)
                continue;
            for (const std::string& address : *definition.frames) {
                decoder->add(address,
                             engine2d::testing::pictureWithBlock(64, 64, {16, 16, 32, 48}));
            }
        }
        engine = std::make_unique<engine2d::Engine>(def, *decoder, random, clock);
        input = std::make_unique<PollingInputManager>(host, clock, LayoutMapping{}, desktop);
        scene = std::make_unique<Pets>(Pets::Setup{
            host, mood, std::move(desktop), std::move(settings), {std::move(pet)}, *input});
        interaction =
            std::make_unique<PetInteraction>(*scene, engine->input(), *input, events, host);
        menu = std::make_unique<PetContextMenu>(events);
        menu->setInnerSize(1920, 1080);
        engine->start(*scene);
        engine->loader().finish();
        frames(1);
    }

    // Frames of a 60 Hz display; the wall clock moves with them.
    void frames(long count) {
        for (long i = 0; i < count; ++i) {
            now += 1000.0 / 60;
            clock.now += 1000.0 / 60;
            engine->step(now);
        }
    }
    void landed() {
        for (int i = 0; i < 600 && (state() == "fall" || state() == "jump"); ++i)
            frames(1);
    }

    // The pointer rests at a point until its trailing point has caught up; only the
    // pointer's frames pass, so the pet stays where it is.
    void hoverAt(engine2d::Vec2 point) {
        pointer().move(point);
        for (int i = 0; i < 200; ++i)
            pointer().endFrame();
    }
    // Anchor-relative points: (0, -10) is on the opaque block, (-30, -60) a transparent corner.
    engine2d::Vec2 onPet(double dx, double dy) {
        const engine2d::Vec2 anchor = pet().sprite.position();
        return {anchor.x + dx, anchor.y + dy};
    }

    engine2d::PointerInput& pointer() { return engine->input(); }
    Pet& pet() { return *scene->pets().at(0); }
    PetStateMachine& fsm() { return *scene->stateMachineOf(pet()); }
    std::string state() { return fsm().currentState(); }

    const std::vector<bool>& clickThroughSwitches() const { return host.clickThroughSwitches; }
    std::vector<Json> pageEvents(const std::string& name) const {
        std::vector<Json> seen;
        for (const auto& [event, detail] : dispatched) {
            if (event == name)
                seen.push_back(detail);
        }
        return seen;
    }
    void recordPageEvents() {
        for (const char* name : {"pet-context-menu", "context-menu-state", "pet-action"}) {
            recorders.push_back(events.listen(
                name, [this, name](const Json& detail) { dispatched.emplace_back(name, detail); }));
        }
    }

    FakePageHost host;
    ManualClock clock;
    engine2d::SeededRandom random{7};
    Mood mood;
    PageEvents events;
    std::unique_ptr<engine2d::testing::MemoryDecoder> decoder;
    std::unique_ptr<engine2d::Engine> engine;
    std::unique_ptr<PollingInputManager> input;
    std::unique_ptr<Pets> scene;
    std::unique_ptr<PetInteraction> interaction;
    std::unique_ptr<PetContextMenu> menu;
    std::vector<Subscription> recorders;
    std::vector<std::pair<std::string, Json>> dispatched;
    double now = 0;
};

}  // namespace pomi::engine::testing
