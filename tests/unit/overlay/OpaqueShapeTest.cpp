/*
 * Checks which part of a drawn picture counts as solid and on which pixels the picture lands.
 * Small pictures are built from literal pixel values, wrapped in a DrawItem with a target
 * rectangle, and handed to OpaqueShapes or placePicture. A DrawItem only points at its picture, so
 * the pictures are locals that outlive it. Expected values are compared exactly, which pins the
 * rounding.
 */
#include <gtest/gtest.h>

#include <vector>

#include "overlay/OpaqueShape.h"
#include "overlay/PicturePlacement.h"

namespace pomi::test {
namespace {

using engine2d::DrawItem;
using engine2d::PackedPicture;
using engine2d::Picture;

// A 4 x 2 picture whose left column is solid, whose second column is exactly half opaque
// (128) and just under half (127) and whose right half is clear.
PackedPicture fourByTwo() {
    // The colour bytes shrink with the alpha (0x10 becomes 0x08 at alpha 0x80), as premultiplied
    // pixels do.
    const std::uint32_t solid = 0xFF102030;
    const std::uint32_t half = 0x80081018;
    const std::uint32_t underHalf = 0x7F081018;
    return PackedPicture(Picture{4, 2, {solid, half, 0, 0, solid, underHalf, 0, 0}});
}

QRegion rects(std::initializer_list<QRect> list) {
    QRegion region;
    for (const QRect& rect : list) {
        region += rect;
    }
    return region;
}

TEST(OpaqueShape, HoldsThePixelsAtLeastHalfOpaqueWhereTheItemIsDrawn) {
    const PackedPicture picture = fourByTwo();
    // The top row has alphas 255 and 128, the bottom one 255 and 127, so the spans are two pixels
    // and one. Mirroring sends column 0 to column 3, hence x 12 and 13.
    const struct {
        const char* name;
        engine2d::Rect target;
        bool mirrored;
        QRegion expected;
    } rows[] = {
        {"in place", {10, 20, 4, 2}, false, rects({{10, 20, 2, 1}, {10, 21, 1, 1}})},
        {"mirrored", {10, 20, 4, 2}, true, rects({{12, 20, 2, 1}, {13, 21, 1, 1}})},
        {"between pixels, where it is painted",
         {10.4, 20.6, 4, 2},
         false,
         rects({{10, 21, 2, 1}, {10, 22, 1, 1}})},
        {"twice the size", {0, 0, 8, 4}, false, rects({{0, 0, 4, 2}, {0, 2, 2, 2}})},
    };
    // One keeper for all: a picture's shape is kept, and placed anew for each item.
    overlay::OpaqueShapes shapes;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const DrawItem item{&picture, row.target, row.mirrored};
        EXPECT_EQ(shapes.of(item, 1), row.expected);
        EXPECT_EQ(shapes.boxOf(item, 1), row.expected.boundingRect());
    }
}

// Every picture has its own width, so a shape handed out for the wrong picture shows at once. The
// vector is full before the first address is taken, because growing it would move the pictures.
TEST(OpaqueShape, ShapesStayRightWhenMorePicturesShowThanAreKept) {
    std::vector<PackedPicture> pictures;
    for (int width = 1; width <= 80; ++width)
        pictures.emplace_back(Picture{width, 1, std::vector<std::uint32_t>(width, 0xFF000000)});
    overlay::OpaqueShapes shapes;
    for (int round = 0; round < 2; ++round) {
        for (const PackedPicture& picture : pictures) {
            const engine2d::Rect target{0, 0, static_cast<double>(picture.width()), 1};
            EXPECT_EQ(shapes.of(DrawItem{&picture, target, false}, 1),
                      QRegion(0, 0, picture.width(), 1));
        }
    }
}

TEST(OpaqueShape, AnEmptyPictureCoversNothing) {
    // The target is 10 x 10 all the same: the shape comes from the pixels, not from the rectangle.
    const PackedPicture empty;
    overlay::OpaqueShapes shapes;
    EXPECT_TRUE(shapes.of(DrawItem{&empty, {0, 0, 10, 10}, false}, 1).isEmpty());
    EXPECT_TRUE(shapes.boxOf(DrawItem{&empty, {0, 0, 10, 10}, false}, 1).isEmpty());
}

// A picture prepared at the drawn scale is copied at its own size onto whole device
// pixels, never outside the whole pixels its target covers (what a move repaints).
TEST(PicturePlacement, APicturePreparedAtTheDrawnScaleKeepsItsPixels) {
    const PackedPicture picture = fourByTwo();
    const PackedPicture wider(Picture{5, 2, std::vector<std::uint32_t>(10, 0xFF000000)});
    // At ratio 1, 10.5 would round to 11, but four pixels from there end at 15 while the target
    // covers only 10 to 14, so the picture starts at 10. At ratio 2, 10.3 is device pixel 20.6,
    // which rounds to 21 and comes back as 10.5.
    const struct {
        const char* name;
        const PackedPicture* picture;
        engine2d::Rect target;
        double ratio;
        QRectF expected;
        bool ownSize;
    } rows[] = {
        {"on whole pixels", &picture, {10, 20, 4, 2}, 1, {10, 20, 4, 2}, true},
        {"to the nearest pixel", &picture, {10.4, 20.6, 4, 2}, 1, {10, 21, 4, 2}, true},
        {"a target a little narrower", &picture, {10.7, 20, 3.6, 2}, 1, {11, 20, 4, 2}, true},
        {"kept inside the covered pixels", &picture, {10.5, 20, 3.2, 2}, 1, {10, 20, 4, 2}, true},
        {"half pixels on a 2x screen", &picture, {10.3, 20, 2, 1}, 2, {10.5, 20, 2, 1}, true},
        {"a pixel wider than it fits", &wider, {10, 20, 4, 2}, 1, {10, 20, 4, 2}, false},
        {"pictures of another scale are stretched", &picture, {0, 0, 8, 4}, 1, {0, 0, 8, 4}, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const overlay::PicturePlacement placed =
            overlay::placePicture(DrawItem{row.picture, row.target, false}, row.ratio);
        EXPECT_EQ(placed.rect, row.expected);
        EXPECT_EQ(placed.ownSize, row.ownSize);
    }
}

}  // namespace
}  // namespace pomi::test
