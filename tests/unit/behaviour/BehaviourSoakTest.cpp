/*
 * Runs a simulated day of the first built-in pet with seeded random numbers and checks that
 * position and speed stay sane and that exactly the expected states are visited. Each behaviour
 * tick follows three frames: a frame moves clock, physics, bounds and animation on, while a tick
 * updates the state machine or lands the pet and may then play the user. They all work on one
 * sprite, its body and one state machine, whose state is sampled between the steps so that short
 * visits count too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <span>
#include <string>

#include "behaviour/PetWorld.h"
#include "engine/BuiltInPets.h"
#include "engine/monitors/FloorModel.h"
#include "engine/monitors/PetBounds.h"
#include "engine2d/PhysicsWorld.h"
#include "engine2d/SeededRandom.h"

namespace pomi::engine {
namespace {

using testing::PetWorld;

// A day of the built-in pet's life on one 1920 x 1080 monitor whose floor is at 1040 (a
// 40-unit panel below), at 60 frames a second with a behaviour tick every third frame, the
// scene's bounds rule (PetBounds) after every physics step, and a user who now and then
// strokes it, carries and throws it, uses its menu and switches climbing.
class BehaviourSoak {
public:
    static constexpr double FRAME_MS = 1000.0 / 60;
    static constexpr double WIDTH = 1920;
    static constexpr double FLOOR = 1040;

    // Pet and user draw from separate generators, so a run can be repeated and a change in how
    // often the user draws does not shift the pet's own sequence.
    explicit BehaviourSoak(std::uint64_t seed) : m_chance(seed), m_user(seed + 1) {
        m_world.chance = &m_chance;
        m_world.make(builtInPets().front(), options());
        m_world.pet->fsm = m_world.fsm.get();
        m_world.sprite->setPosition({WIDTH / 2, 256 * 0.6});
        m_physics.addStaticBody(m_floors.floorStrip(m_desktop.monitors.front()));
        // Touching the floor stops the body whatever the state, but only a falling or jumping pet
        // is told that it landed.
        m_physics.setTouchFromAboveHandler([this](engine2d::Sprite&, const engine2d::StaticBody&) {
            body().setVelocityY(0);
            body().setAllowGravity(false);
            if (airborne())
                fsm().onLanded();
        });
        fsm().start("fall");
        seeState();
    }

    // The length is counted in TICK_MS, while the three frames of a tick move the clock by 50 ms.
    // The fatal check is needed because an ASSERT in checkSane leaves only that helper, not this
    // loop.
    void runFor(double behaviourMs) {
        const double ticks = behaviourMs / PetWorld::TICK_MS;
        for (double tick = 0; tick < ticks; ++tick) {
            for (int frame = 0; frame < 3; ++frame)
                runFrame();
            runTick();
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }

    const std::map<std::string, int>& visits() const { return m_visits; }

private:
    static PetStateMachineOptions options() {
        PetStateMachineOptions options;
        options.allowClimbing = true;
        return options;
    }

    PetStateMachine& fsm() { return *m_world.fsm; }
    engine2d::Body& body() { return *m_world.sprite->body(); }
    bool airborne() const {
        const std::string& state = m_world.fsm->currentState();
        return state == "fall" || state == "jump";
    }

    void runFrame() {
        m_world.clock.now += FRAME_MS;
        // With the body disabled, physics and bounds are skipped, yet the animation goes on and
        // the sanity check still applies.
        if (body().enabled()) {
            m_physics.step(std::span<const std::unique_ptr<engine2d::Sprite>>(&m_world.sprite, 1));
            seeState();
            m_bounds.enforceBounds(*m_world.pet);
            seeState();
        }
        m_world.sprite->updateAnimation(FRAME_MS);
        seeState();
        checkSane();
    }

    void runTick() {
        if (!body().enabled())
            return;
        const double x = m_world.sprite->position().x;
        m_world.scene.sleepCornerX = x < WIDTH / 2 ? 77 : WIDTH - 77;  // the nearer corner
        // With gravity already off, nothing pulls an airborne pet down to a touch any more, so the
        // tick lands it instead of updating it.
        if (airborne() && !body().allowGravity()) {
            fsm().onLanded();
        } else {
            fsm().update(PetWorld::TICK_MS);
        }
        seeState();
        if (m_user.next() < 1.0 / 20000)
            actAsUser();  // about every 14 minutes
    }

    // One draw picks the action: 30% petting, 30% a throw, 15% sitting, 15% going to sleep and 10%
    // switching climbing.
    void actAsUser() {
        const double choice = m_user.next();
        if (choice < 0.3) {
            fsm().transition("petting");
        } else if (choice < 0.6) {
            fsm().onDragStart(false);
            fsm().onDragStart();
            // Sampled while the pet is held, as the release below may change the state before the
            // next sample and "drag" would go uncounted.
            seeState();
            // The drop point lies between x 100 and 1820 and y 200 and 1000, above the floor at
            // 1040; each speed component lies between -300 and 300.
            m_world.sprite->setPosition(
                {100 + m_user.next() * (WIDTH - 200), 200 + m_user.next() * 800});
            const double vx = (m_user.next() - 0.5) * 600;
            const double vy = (m_user.next() - 0.5) * 600;
            fsm().onDragEnd(vx, vy);
            body().setVelocity({vx, vy});
        } else if (choice < 0.75) {
            fsm().transition("sit");
        } else if (choice < 0.9) {
            fsm().transition("walk_to_sleep");
        } else {
            const bool allow = !fsm().context().allowClimbing;
            fsm().setAllowClimbing(allow);
            if (!allow)
                fsm().transition("idle");
        }
        seeState();
    }

    // Counts changes between two samples, not transitions: a state entered and left between calls
    // is missed, so call this after each step that can change the state.
    void seeState() {
        const std::string& state = m_world.fsm->currentState();
        if (state != m_lastState) {
            ++m_visits[state];
            m_lastState = state;
        }
    }

    void checkSane() {
        const engine2d::Vec2 position = m_world.sprite->position();
        const engine2d::Vec2 velocity = body().velocity();
        ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << "in " << m_lastState;
        ASSERT_TRUE(std::isfinite(velocity.x) && std::isfinite(velocity.y)) << "in " << m_lastState;
        const engine2d::Rect drawn = m_world.sprite->drawnRect();
        ASSERT_TRUE(drawn.x >= 0 && drawn.right() <= WIDTH) << position.x << " in " << m_lastState;
        ASSERT_TRUE(drawn.y >= 0 && position.y <= FLOOR + 2) << position.y << " in " << m_lastState;
    }

    static VirtualDesktop oneMonitor() {
        DesktopMonitor monitor;
        monitor.width = monitor.physical_width = monitor.work_width = WIDTH;
        monitor.height = monitor.physical_height = 1080;
        monitor.work_height = FLOOR;
        monitor.is_primary = true;
        monitor.label = "main";
        VirtualDesktop desktop;
        desktop.monitors = {monitor};
        desktop.global_width = WIDTH;
        desktop.global_height = 1080;
        return desktop;
    }

    // Members are built in this order: the floors need the desktop and the bounds need the floors.
    // The generator comes before the world, which is given a pointer to it.
    const VirtualDesktop m_desktop = oneMonitor();
    const FloorModel m_floors{m_desktop, false};
    const PetBounds m_bounds{m_floors};
    engine2d::SeededRandom m_chance;  // the pet's
    engine2d::SeededRandom m_user;
    PetWorld m_world;
    engine2d::PhysicsWorld m_physics;
    std::map<std::string, int> m_visits;
    std::string m_lastState;
};

TEST(BehaviourSoakTest, ADayOfTheBuiltInPetReachesEveryStateAndStaysSane) {
    BehaviourSoak soak(20261215);
    soak.runFor(24.0 * 60 * 60 * 1000);
    ASSERT_FALSE(HasFatalFailure());

    std::set<std::string> reached;
    std::cout << "Visits per state in 24 h of behaviour time:\n";
    for (const auto& [state, count] : soak.visits()) {
        std::cout << "  " << state << ": " << count << "\n";
        reached.insert(state);
    }
    // "greet" is never a target of any transition; every other state of Pomi is.
    const std::set<std::string> reachable{
        "fall",          "jump",  "stand", "idle",    "sit",  "walk",  "walk-to-sit",
        "walk_to_sleep", "sleep", "wake",  "petting", "drag", "climb", "crawl"};
    // Equality works both ways: a state that was not reached fails, and so does one that is not in
    // the list.
    EXPECT_EQ(reached, reachable);
}

}  // namespace
}  // namespace pomi::engine
