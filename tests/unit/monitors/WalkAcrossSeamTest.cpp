#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestPet.h"
#include "engine/monitors/FloorModel.h"
#include "engine/monitors/PetBounds.h"
#include "engine2d/PhysicsWorld.h"

namespace pomi::engine {
namespace {

using engine2d::Vec2;
using testing::FakeBehaviour;
using testing::monitorAt;

// A walking pet drawn from a picture of the given size at the given scale, moved by the
// engine's physics at 60 frames a second with the floor strips solid and the bounds rule
// after every frame, as the scene runs it. The monitor on the right is shorter: its floor
// is 600, main's 760.
void expectItTakesTheOtherFloorAtOnceAndWalksOn(int pictureWidth, int pictureHeight, double scaleX,
                                                double scaleY) {
    VirtualDesktop desktop;
    desktop.monitors = {monitorAt("main", 0, 0, 1000, 800, 40, true),
                        monitorAt("overlay_0", 1000, 0, 800, 600)};
    const FloorModel floors(desktop, false);
    const PetBounds bounds(floors);
    const engine2d::Texture texture(
        "pet",
        std::make_shared<const engine2d::FrameSet>(engine2d::buildFrames(
            engine2d::testing::opaquePicture(pictureWidth, pictureHeight), std::nullopt, 1)));

    const struct {
        const char* name;
        Vec2 start;
        double velocity;
        const char* fromLabel;
        const char* toLabel;
    } rows[] = {
        {"up onto the shorter monitor", {900, 760}, 57, "main", "overlay_0"},
        {"down onto main", {1100, 600}, -57, "overlay_0", "main"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        engine2d::PhysicsWorld world;
        for (const DesktopMonitor& monitor : desktop.monitors) {
            world.addStaticBody(floors.floorStrip(monitor));
        }
        std::vector<std::unique_ptr<engine2d::Sprite>> sprites;
        sprites.push_back(std::make_unique<engine2d::Sprite>(row.start, texture, 0));
        engine2d::Sprite& sprite = *sprites.front();
        sprite.setScale({row.velocity < 0 ? -scaleX : scaleX, scaleY});
        engine2d::Body& body = sprite.enableBody();
        body.setAllowGravity(false);
        body.setVelocity({row.velocity, 0});
        FakeBehaviour walk("walk");
        Pet pet(sprite);
        pet.fsm = &walk;
        pet.currentMonitorLabel = row.fromLabel;

        for (int frame = 0; frame < 240; ++frame) {
            world.advance(1000.0 / 60, sprites);
            bounds.enforceBounds(pet);
            const Vec2 at = sprite.position();
            ASSERT_EQ(at.y, at.x > 1000 ? 600 : 760) << "frame " << frame << " x " << at.x;
        }

        EXPECT_NEAR(sprite.position().x, row.start.x + row.velocity * 4, 1e-6);
        EXPECT_EQ(body.velocity(), (Vec2{row.velocity, 0}));
        EXPECT_EQ(pet.currentMonitorLabel, row.toLabel);
        EXPECT_TRUE(walk.calls.empty()) << "no landing, no wall, no change of state";
    }
}

// A 100 x 80 pet, exactly as tall as the floor strip.
TEST(WalkAcrossSeamTest, AWalkingPetTakesTheOtherFloorAtOnceAndWalksOn) {
    expectItTakesTheOtherFloorAtOnceAndWalksOn(200, 100, 0.5, 0.8);
}

// The built-in pet's size: a 256 x 256 frame at the default scale 0.6, 153.6 units tall,
// taller than the strip. Disabled while such a pet stops at the side of the higher strip
// (issue 16, "the seam between monitors"); the fix of that fault enables it.
TEST(WalkAcrossSeamTest, DISABLED_TheBuiltInPetTakesTheOtherFloorAtOnceAndWalksOn) {
    expectItTakesTheOtherFloorAtOnceAndWalksOn(256, 256, 0.6, 0.6);
}

}  // namespace
}  // namespace pomi::engine
