#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TestPictures.h"
#include "engine2d/DrawList.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/Texture.h"

namespace pomi::engine2d {
namespace {

// A 20 × 20 frame whose visible block covers x 5..15, y 10..20, anchored at (100, 100).
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest()
        : m_texture("pet", std::make_shared<const FrameSet>(
                               buildFrames(testing::pictureWithBlock(20, 20, {5, 10, 10, 10}),
                                           SheetGrid{20, 20, {}}, 1))) {
        m_sprites.push_back(std::make_unique<Sprite>(Vec2{100, 100}, m_texture, 0));
        m_list.update(m_sprites);
    }

    Sprite& sprite() { return *m_sprites.front(); }

    // Declared before the sprites built from it, so it is destroyed after them.
    Texture m_texture;
    std::vector<std::unique_ptr<Sprite>> m_sprites;
    DrawList m_list;
};

TEST_F(DrawListTest, PaintsTheVisiblePartWhereTheFrameLands) {
    ASSERT_EQ(m_list.items().size(), 1u);
    EXPECT_EQ(m_list.items()[0].target, (Rect{95, 90, 10, 10}));
    EXPECT_EQ(m_list.changed(), (std::vector<PixelRect>{{95, 90, 10, 10}}))
        << "the first frame paints it";
}

TEST_F(DrawListTest, StillSpriteChangesNothing) {
    m_list.update(m_sprites);
    EXPECT_TRUE(m_list.changed().empty());
    EXPECT_EQ(m_list.items().size(), 1u);
}

TEST_F(DrawListTest, MovingSpriteRepaintsWhereItWasAndWhereItIs) {
    sprite().setPosition({104.4, 103});
    m_list.update(m_sprites);
    // The block moves to x 99.4, which rounds to 99, and y 93. The union of x 95..105 with 99..109
    // and y 90..100 with 93..103 is 14 × 13.
    EXPECT_EQ(m_list.changed(), (std::vector<PixelRect>{{95, 90, 14, 13}}));
}

TEST_F(DrawListTest, MirroringRepaintsTheMirroredPlace) {
    sprite().setScale({-1, 1});
    m_list.update(m_sprites);
    EXPECT_TRUE(m_list.items()[0].mirrored);
    EXPECT_EQ(m_list.items()[0].target, (Rect{95, 90, 10, 10})) << "the block sits in the middle";
    EXPECT_EQ(m_list.changed(), (std::vector<PixelRect>{{95, 90, 10, 10}}));
}

TEST_F(DrawListTest, HiddenOrDestroyedSpriteRepaintsWhereItWas) {
    sprite().setVisible(false);
    m_list.update(m_sprites);
    EXPECT_TRUE(m_list.items().empty());
    EXPECT_EQ(m_list.changed(), (std::vector<PixelRect>{{95, 90, 10, 10}}));

    sprite().setVisible(true);
    m_list.update(m_sprites);
    // erase needs the living sprite, so it comes before clear(); the next update still reports the
    // place the sprite was painted at.
    m_list.erase(sprite());
    m_sprites.clear();
    m_list.update(m_sprites);
    EXPECT_EQ(m_list.changed(), (std::vector<PixelRect>{{95, 90, 10, 10}}));
}

}  // namespace
}  // namespace pomi::engine2d
