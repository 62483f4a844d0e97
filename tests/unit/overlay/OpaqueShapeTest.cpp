#include <gtest/gtest.h>

#include "overlay/OpaqueShape.h"

namespace pomi::test {
namespace {

using engine2d::DrawItem;
using engine2d::Picture;

// A 4 x 2 picture whose left column is solid, whose second column is exactly half opaque
// (128) and just under half (127) and whose right half is clear.
Picture fourByTwo() {
    const std::uint32_t solid = 0xFF102030;
    const std::uint32_t half = 0x80081018;
    const std::uint32_t underHalf = 0x7F081018;
    return Picture{4, 2, {solid, half, 0, 0, solid, underHalf, 0, 0}};
}

QRegion rects(std::initializer_list<QRect> list) {
    QRegion region;
    for (const QRect& rect : list) {
        region += rect;
    }
    return region;
}

TEST(OpaqueShape, HoldsThePixelsAtLeastHalfOpaqueWhereTheItemIsDrawn) {
    const Picture picture = fourByTwo();
    const struct {
        const char* name;
        engine2d::Rect target;
        bool mirrored;
        QRegion expected;
    } rows[] = {
        {"in place", {10, 20, 4, 2}, false, rects({{10, 20, 2, 1}, {10, 21, 1, 1}})},
        {"mirrored", {10, 20, 4, 2}, true, rects({{12, 20, 2, 1}, {13, 21, 1, 1}})},
        {"twice the size", {0, 0, 8, 4}, false, rects({{0, 0, 4, 2}, {0, 2, 2, 2}})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(overlay::opaqueRegion(DrawItem{&picture, row.target, row.mirrored}),
                  row.expected);
    }
}

TEST(OpaqueShape, AnEmptyPictureCoversNothing) {
    const Picture empty;
    EXPECT_TRUE(overlay::opaqueRegion(DrawItem{&empty, {0, 0, 10, 10}, false}).isEmpty());
}

}  // namespace
}  // namespace pomi::test
