/*
 * Checks which sprite PointerInput finds under a point. A sprite counts only if it is visible,
 * interactive and has a non-transparent pixel there, and the sprite added last wins. The fixture's
 * pointer input watches the sprite list, so tests can add and change sprites and ask again at
 * once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestPictures.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/PointerInput.h"
#include "engine2d/Texture.h"

namespace pomi::engine2d {
namespace {

using testing::pictureWithBlock;

// Sprites of a 20 × 20 frame whose left half is opaque, anchored at (x, 100).
class HitTestTest : public ::testing::Test {
protected:
    HitTestTest()
        : m_texture("half", std::make_shared<const FrameSet>(buildFrames(
                                pictureWithBlock(20, 20, {0, 0, 10, 20}), std::nullopt, 1))),
          m_input(m_sprites) {}

    // Later sprites lie above earlier ones. The returned reference stays valid as the list grows,
    // since the list holds pointers and not the sprites themselves.
    Sprite& add(double x) {
        m_sprites.push_back(std::make_unique<Sprite>(Vec2{x, 100}, m_texture, 0));
        m_sprites.back()->setInteractive(true);
        return *m_sprites.back();
    }

    Texture m_texture;
    // Must be declared before m_input, which is constructed from it.
    std::vector<std::unique_ptr<Sprite>> m_sprites;
    PointerInput m_input;
};

TEST_F(HitTestTest, OnlyVisiblePixelsHit) {
    Sprite& sprite = add(100);  // drawn over x 90..110, y 80..100
    // x 95 is column 5 of the frame, inside the opaque columns 0..9; x 105 is column 15.
    EXPECT_EQ(m_input.topmostAt({95, 90}), &sprite);
    EXPECT_EQ(m_input.topmostAt({105, 90}), nullptr) << "transparent half";
    EXPECT_EQ(m_input.topmostAt({85, 90}), nullptr) << "outside";

    sprite.setScale({-1, 1});
    EXPECT_EQ(m_input.topmostAt({95, 90}), nullptr) << "mirrored: the opaque half is on the right";
    EXPECT_EQ(m_input.topmostAt({105, 90}), &sprite);
}

TEST_F(HitTestTest, TopmostSpriteWinsAndHiddenOrPassiveSpritesDoNotCount) {
    Sprite& below = add(100);
    Sprite& above = add(104);  // opaque over x 94..104
    // x 96 is opaque in both sprites, so only their order decides.
    EXPECT_EQ(m_input.topmostAt({96, 90}), &above);
    // x 92 lies left of the upper sprite, whose frame starts at 94.
    EXPECT_EQ(m_input.topmostAt({92, 90}), &below);
    EXPECT_EQ(m_input.topmostAt({106, 90}), nullptr)
        << "transparent part of the top sprite, nothing below";

    // Visibility and interactivity are tested one at a time: hiding the upper sprite uncovers the
    // lower one, which then turns passive.
    above.setVisible(false);
    EXPECT_EQ(m_input.topmostAt({96, 90}), &below);
    below.setInteractive(false);
    EXPECT_EQ(m_input.topmostAt({96, 90}), nullptr);
}

TEST_F(HitTestTest, AlphaOfOneIsEnough) {
    // The left half gets alpha 1 of 255, the faintest pixel that is not fully transparent.
    m_texture.replaceFrames(std::make_shared<const FrameSet>(
        buildFrames(pictureWithBlock(20, 20, {0, 0, 10, 20}, 0x01010101), std::nullopt, 1)));
    add(100);
    EXPECT_NE(m_input.topmostAt({95, 90}), nullptr);
}

}  // namespace
}  // namespace pomi::engine2d
