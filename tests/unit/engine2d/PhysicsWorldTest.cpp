/*
 * Checks the movement of bodies in fixed steps of 1/60 s: gravity, speed limits, static bodies and
 * the report of a touch from above. Most tests set up the body, run whole seconds through
 * runSeconds and compare the sprite's position, the body's velocity and the number of touches. The
 * sprite's position is the middle of its bottom edge, so a body at rest has y equal to the floor's
 * top.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "TestPictures.h"
#include "engine2d/PhysicsWorld.h"
#include "engine2d/TextureStore.h"

namespace pomi::engine2d {
namespace {

// One 100 × 50 body above a floor strip whose top is at y = 500.
class PhysicsWorldTest : public ::testing::Test {
protected:
    // The frame has a size but no pixels, since only the size matters here. At (400, 100) the body
    // covers x 350..450, y 50..100.
    PhysicsWorldTest() {
        const Texture& texture =
            m_textures.add("box", std::make_shared<const FrameSet>(
                                      FrameSet{Frame{100, 50, 1, 100, 50, {0, 0, 100, 50}, {}}}));
        m_sprites.push_back(std::make_unique<Sprite>(Vec2{400, 100}, texture, 0));
        m_sprites.back()->enableBody();
        m_world.addStaticBody({0, 500, 1920, 80});
        m_world.setTouchFromAboveHandler([this](Sprite&, const StaticBody&) { ++m_touches; });
    }

    Sprite& sprite() { return *m_sprites.front(); }
    Body& body() { return *sprite().body(); }
    // Steps the world directly, without the carry-over of advance; rounding keeps an inexact
    // product from losing a step.
    void runSeconds(double seconds) {
        for (long i = 0; i < std::lround(seconds * 60); ++i)
            m_world.step(m_sprites);
    }

    TextureStore m_textures;
    std::vector<std::unique_ptr<Sprite>> m_sprites;
    PhysicsWorld m_world;
    int m_touches = 0;
};

TEST_F(PhysicsWorldTest, FallingBodyRestsOnTheFloorAndTheTouchIsReportedOncePerLanding) {
    // World gravity is 1000, so the fall of 400 pixels takes about 0.9 s and the body then rests
    // for some two seconds.
    runSeconds(3);
    EXPECT_DOUBLE_EQ(sprite().position().y, 500);
    EXPECT_DOUBLE_EQ(body().velocity().y, 0);
    EXPECT_EQ(m_touches, 1) << "resting with gravity on is still the same landing";

    // The jump rises about 600² / 2000 = 180 pixels and lands after some 1.2 s, well within the
    // three seconds.
    body().setVelocityY(-600);
    runSeconds(3);
    EXPECT_DOUBLE_EQ(sprite().position().y, 500);
    EXPECT_EQ(m_touches, 2);
}

TEST_F(PhysicsWorldTest, BodyStandingOnTheFloorWithGravityOffTouchesAgainWhenGravityReturns) {
    runSeconds(2);
    // Switching gravity off ends the contact although the body does not move, so switching it on
    // again counts as a new landing.
    body().setAllowGravity(false);
    runSeconds(1);
    EXPECT_EQ(m_touches, 1);
    body().setAllowGravity(true);
    runSeconds(1);
    EXPECT_EQ(m_touches, 2);
}

TEST_F(PhysicsWorldTest, SpeedIsLimitedPerAxis) {
    // One step would add more than 200000 / 60 = 3333 to the speed, above the limit of 2000. The
    // limits differ: 1000 sideways, 2000 downwards.
    body().setGravity({0, 200000});
    body().setVelocityX(-5000);
    m_world.step(m_sprites);
    EXPECT_DOUBLE_EQ(body().velocity().x, -1000);
    EXPECT_DOUBLE_EQ(body().velocity().y, 2000);
}

TEST_F(PhysicsWorldTest, ExtraGravityAddsToWorldGravityOnlyWhileGravityIsOn) {
    // Replaces only the world; the sprite and its body live outside it and keep their state.
    m_world = PhysicsWorld();  // no floor
    body().setGravity({0, -500});
    runSeconds(1);
    // 1000 of world gravity less 500 of its own, for one second.
    EXPECT_NEAR(body().velocity().y, 500, 1e-9);
    const double y = sprite().position().y;

    body().setAllowGravity(false);
    runSeconds(1);
    EXPECT_NEAR(body().velocity().y, 500, 1e-9) << "no drag: the speed stays";
    // One second at the unchanged speed of 500; neither kind of gravity adds to it.
    EXPECT_NEAR(sprite().position().y, y + 500, 1e-6);
}

TEST_F(PhysicsWorldTest, DisabledBodyIsLeftAlone) {
    body().setEnabled(false);
    body().setVelocity({300, 300});
    runSeconds(1);
    EXPECT_EQ(sprite().position(), (Vec2{400, 100}));
}

TEST_F(PhysicsWorldTest, SolidBodyStopsABodyComingFromTheSide) {
    m_world.addStaticBody({600, 0, 100, 400});  // a wall left of which the body sits
    body().setAllowGravity(false);
    body().setVelocityX(600);
    runSeconds(1);
    // The wall begins at x 600 and the body is 50 wide on each side of its position, so it stops
    // at 550. Without the wall it would reach 1000.
    EXPECT_DOUBLE_EQ(sprite().position().x, 550);
    EXPECT_DOUBLE_EQ(body().velocity().x, 0);
    EXPECT_EQ(m_touches, 0);
}

TEST_F(PhysicsWorldTest, AFloorIsWalkedIntoFromTheSideButLandedOnFromAbove) {
    // A higher floor whose side the body (y 50 to 100) meets as it moves right.
    m_world.addStaticBody({600, 80, 400, 80}, StaticFaces::topAndBottom);
    body().setAllowGravity(false);
    body().setVelocityX(300);
    runSeconds(1);
    // 400 + 300: the body now covers x 650..750, well inside the floor that begins at 600.
    EXPECT_NEAR(sprite().position().x, 700, 1e-6) << "walked on into the floor's side";
    EXPECT_DOUBLE_EQ(body().velocity().x, 300);
    EXPECT_EQ(m_touches, 0);

    // Lifts the body clear of the floor, with its bottom edge 60 above the top, so that it comes
    // from above this time.
    sprite().setPosition({800, 20});
    body().setVelocity({0, 0});
    body().setAllowGravity(true);
    runSeconds(1);
    EXPECT_DOUBLE_EQ(sprite().position().y, 80) << "rests on the floor's top";
    EXPECT_EQ(m_touches, 1);
}

TEST_F(PhysicsWorldTest, FrameTimeIsSpentInFixedStepsAndTheRestCarriesOver) {
    body().setAllowGravity(false);
    // 60 pixels a second is one pixel per step, so the position counts the steps: 401 after one,
    // 403 after three.
    body().setVelocityX(60);
    m_world.advance(25, m_sprites);  // one step, 8.3 ms carried
    EXPECT_NEAR(sprite().position().x, 401, 1e-9);
    m_world.advance(25, m_sprites);  // 33.3 ms: two steps
    EXPECT_NEAR(sprite().position().x, 403, 1e-9);
}

}  // namespace
}  // namespace pomi::engine2d
