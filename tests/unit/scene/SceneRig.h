/*
 * Runs the real 2D engine and the pet scene inside a test, with time, chance, pictures and input
 * under the test's control. The free helpers build the monitors, desktop, settings and pet that a
 * test passes in. A test first adds pictures to the rig's decoder, then calls start(), and then
 * moves time with frames() or seconds(). Each frame advances the display time and the wall clock
 * together, and the accessors read the first pet and its state machine between frames.
 */
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "FakePageHost.h"
#include "engine/PetDefinition.h"
#include "engine/scene/Pets.h"
#include "engine2d/Engine.h"
#include "engine2d/SeededRandom.h"
#include "engine2d/TestPictures.h"

namespace pomi::engine::testing {

class ManualClock final : public engine2d::WallClock {
public:
    double nowMs() const override { return now; }
    double now = 1'000'000;
};

// Stands in for mouse handling: it counts the requests it gets and answers with the value the test
// sets. The pet pointers are copied from the last list handed over and are not owned here.
class RecordingInput final : public InputManager {
public:
    void setPets(const std::vector<Pet*>& list) override { pets = list; }
    void checkIsMouseInOnPet() override { ++polls; }
    double msPollsUnchanged() override { return msUnchanged; }
    void turnOnIgnoreCursorEvents() override { ++clickThroughOn; }
    std::vector<Pet*> pets;
    int polls = 0;
    int clickThroughOn = 0;
    double msUnchanged = 0;
};

// A monitor as the host would describe it, already in canvas units.
inline DesktopMonitor monitor(std::string label, double x, double y, double width, double height,
                              double panel = 40, double scale = 1, bool primary = false) {
    DesktopMonitor m;
    m.x = x;
    m.y = y;
    m.width = width;
    m.height = height;
    m.physical_width = width;
    m.physical_height = height;
    m.work_x = x;
    m.work_y = y;
    m.work_width = width;
    // The panel is taken off the bottom, since the work area keeps the monitor's top: a height of
    // 1080 with a panel of 40 leaves 1040.
    m.work_height = height - panel;
    m.scale = scale;
    m.is_primary = primary;
    m.label = std::move(label);
    return m;
}

inline VirtualDesktop desktopOf(std::vector<DesktopMonitor> monitors) {
    VirtualDesktop desktop;
    // The bounds start at zero, so the origin always belongs to the desktop. Monitors at x 0 (1280
    // wide) and x 1400 (1920 wide) give a global width of 3320, gap included, and an empty list
    // gives a size of zero.
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const DesktopMonitor& m : monitors) {
        minX = std::min(minX, m.x);
        minY = std::min(minY, m.y);
        maxX = std::max(maxX, m.x + m.width);
        maxY = std::max(maxY, m.y + m.height);
    }
    desktop.monitors = std::move(monitors);
    desktop.min_x = minX;
    desktop.min_y = minY;
    desktop.global_width = maxX - minX;
    desktop.global_height = maxY - minY;
    return desktop;
}

// The default settings with one change made by the test.
template <typename Change>
SceneSettings settingsWith(Change change) {
    SceneSettings settings;
    // The change must take the settings by reference; a callable that takes them by value would
    // alter a copy and leave the defaults.
    change(settings);
    return settings;
}

// A small pet with every state, one 64 x 64 picture per frame.
inline PetDefinition testPet(const std::string& name = "Testy") {
    PetDefinition pet;
    pet.name = name;
    pet.id = name;
    pet.useIndividualFrames = true;
    pet.hasStates = true;
    for (const char* state : {"stand", "walk", "sit", "fall", "jump", "drag", "climb", "crawl",
                              "sleep", "walk_to_sleep", "walk-to-sit", "petting"}) {
        StateDefinition definition;
        definition.frames =
            std::vector<std::string>{std::string("/") + name + "/" + state + "/0.png",
                                     std::string("/") + name + "/" + state + "/1.png"};
        pet.states.emplace_back(state, definition);
    }
    return pet;
}

// The 2D engine with the overlay's scene, pictures from memory and time in the test's hands.
class SceneRig {
public:
    explicit SceneRig(std::uint64_t seed = 7) : random(seed) {}

    void addPicturesOf(const PetDefinition& pet, int width = 64, int height = 64) {
        for (const auto& [state, definition] : pet.states) {
            if (!definition.frames)
                continue;
            for (const std::string& address : *definition.frames) {
                // The block scales with the picture, in integer division: 64 x 64 gives 16, 16, 32
                // and 48.
                decoder.add(address,
                            engine2d::testing::pictureWithBlock(
                                width, height, {width / 4, height / 4, width / 2, 3 * height / 4}));
            }
        }
    }

    void start(VirtualDesktop desktop, SceneSettings settings, std::vector<PetDefinition> pets,
               engine2d::Vec2 canvas = {-1, -1}) {
        engine2d::EngineDef def;
        // A negative canvas x means the canvas covers the whole desktop. The size is read here
        // because the desktop is moved into the scene below.
        def.canvasSize =
            canvas.x < 0 ? engine2d::Vec2{desktop.global_width, desktop.global_height} : canvas;
        def.loading.decodeThreads = 1;
        engine = std::make_unique<engine2d::Engine>(def, decoder, random, clock);
        scene = std::make_unique<Pets>(Pets::Setup{host, mood, std::move(desktop),
                                                   std::move(settings), std::move(pets), input});
        engine->start(*scene);
        // Loading is finished before the first frame, so a test begins with one step already
        // taken.
        engine->loader().finish();
        frames(1);
    }

    // Frames of a 60 Hz display; the wall clock moves with them.
    void frames(long count, double frameMs = 1000.0 / 60) {
        for (long i = 0; i < count; ++i) {
            // Both clocks move before the step and by the same amount, so they stay 1,000,000 ms
            // apart, the wall clock's head start.
            now += frameMs;
            clock.now += frameMs;
            engine->step(now);
        }
    }
    // Part frames are cut off: 0.5 s is 30 frames, but 0.01 s is none.
    void seconds(double s) { frames(static_cast<long>(s * 60)); }

    // Valid only after start(), which makes the scene.
    Pet& pet() { return *scene->pets().at(0); }
    PetStateMachine& fsm() { return *scene->stateMachineOf(pet()); }
    std::string state() { return fsm().currentState(); }

    engine2d::testing::MemoryDecoder decoder;
    engine2d::SeededRandom random;
    ManualClock clock;
    FakePageHost host;
    Mood mood;
    RecordingInput input;
    // Members are destroyed in reverse order, so the scene goes first, then the engine, and only
    // then the decoder, clock, host and input they were given.
    std::unique_ptr<engine2d::Engine> engine;
    std::unique_ptr<Pets> scene;
    double now = 0;
};

}  // namespace pomi::engine::testing
