#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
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

// A walking pet of the built-in pet's size (256 x 256 frames at the default scale 0.6:
// 153.6 units high, taller than a floor strip), moved by the engine's physics at 60 frames
// a second with the floor strips in place and the bounds rule after every frame, as the
// scene runs it. On every frame it stands on the floor of the monitor under its anchor.
struct SeamCase {
    const char* name;
    std::vector<DesktopMonitor> monitors;
    Vec2 start;
    double velocity;
    const char* fromLabel;
    const char* toLabel;
};

void PrintTo(const SeamCase& c, std::ostream* out) {
    *out << c.name;
}

class WalkAcrossSeamTest : public ::testing::TestWithParam<SeamCase> {};

TEST_P(WalkAcrossSeamTest, AWalkingPetTakesTheOtherFloorAtOnceAndWalksOn) {
    const SeamCase& row = GetParam();
    VirtualDesktop desktop;
    desktop.monitors = row.monitors;
    const FloorModel floors(desktop, false);
    const PetBounds bounds(floors);
    const engine2d::Texture texture(
        "pet", std::make_shared<const engine2d::FrameSet>(engine2d::buildFrames(
                   engine2d::testing::opaquePicture(256, 256), std::nullopt, 1)));

    engine2d::PhysicsWorld world;
    for (const DesktopMonitor& monitor : desktop.monitors) {
        world.addStaticBody(floors.floorStrip(monitor), engine2d::StaticFaces::topAndBottom);
    }
    std::vector<std::unique_ptr<engine2d::Sprite>> sprites;
    sprites.push_back(std::make_unique<engine2d::Sprite>(row.start, texture, 0));
    engine2d::Sprite& sprite = *sprites.front();
    sprite.setScale({row.velocity < 0 ? -0.6 : 0.6, 0.6});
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
        const DesktopMonitor* under = floors.getMonitorAtCanvasPos(at.x, at.y);
        ASSERT_NE(under, nullptr) << "frame " << frame << " x " << at.x;
        ASSERT_EQ(at.y, floors.getMonitorFloor(*under)) << "frame " << frame << " x " << at.x;
    }

    EXPECT_NEAR(sprite.position().x, row.start.x + row.velocity * 4, 1e-6);
    EXPECT_EQ(body.velocity(), (Vec2{row.velocity, 0}));
    EXPECT_EQ(pet.currentMonitorLabel, row.toLabel);
    EXPECT_TRUE(walk.calls.empty()) << "no landing, no wall, no change of state";
}

// Floors 760 and 600: the shorter monitor on the right; two 1920 x 1080 with a panel on the
// right one only (floors 1080 and 1040); the test desktop, 1280 x 1024 left of a 1920 x 1080
// primary with a panel (floors 1024 and 1040, the left one's top 56 lower).
const std::vector<DesktopMonitor> kShorterOnTheRight = {
    monitorAt("main", 0, 0, 1000, 800, 40, true), monitorAt("overlay_0", 1000, 0, 800, 600)};
const std::vector<DesktopMonitor> kPanelOnTheRightOnly = {
    monitorAt("main", 0, 0, 1920, 1080, 0, true), monitorAt("overlay_0", 1920, 0, 1920, 1080, 40)};
const std::vector<DesktopMonitor> kTestDesktop = {monitorAt("overlay_0", 0, 56, 1280, 1024),
                                                  monitorAt("main", 1280, 0, 1920, 1080, 40, true)};

INSTANTIATE_TEST_SUITE_P(
    BuiltInPetSize, WalkAcrossSeamTest,
    ::testing::Values(
        SeamCase{
            "UpOntoTheShorterMonitor", kShorterOnTheRight, {900, 760}, 57, "main", "overlay_0"},
        SeamCase{"DownOntoMain", kShorterOnTheRight, {1100, 600}, -57, "overlay_0", "main"},
        SeamCase{"UpOntoThePanel", kPanelOnTheRightOnly, {1800, 1080}, 57, "main", "overlay_0"},
        SeamCase{"DownFromThePanel", kPanelOnTheRightOnly, {2040, 1040}, -57, "overlay_0", "main"},
        SeamCase{"IntoTheLeftMonitor", kTestDesktop, {1400, 1040}, -57, "main", "overlay_0"},
        SeamCase{"BackOntoThePrimary", kTestDesktop, {1160, 1080}, 57, "overlay_0", "main"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pomi::engine
