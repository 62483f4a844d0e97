/*
 * Checks addOutline on a small opaque square and on a fully transparent picture. The first test
 * probes single pixels at known distances from the square's edge, so a rim that is too thin, too
 * wide or wrongly coloured shows up.
 */
#include "art/Outline.h"

#include <gtest/gtest.h>

#include <QImage>

namespace pomi::art {
namespace {

TEST(Outline, RimFollowsTheEdgeAtItsWidth) {
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    for (int y = 15; y < 25; ++y) {
        for (int x = 15; x < 25; ++x) {
            picture.setPixel(x, y, qRgba(250, 160, 90, 255));
        }
    }

    const QImage result =
        addOutline(picture, 3, QColor(60, 40, 30)).convertToFormat(QImage::Format_ARGB32);

    struct Probe {
        int x;
        int y;
        int alpha;
        const char* where;
    };
    // The square covers 15 to 24 both ways. With a width of 3, x = 12 is the last rim pixel on the
    // left and x = 11 must already be clear.
    const Probe probes[] = {
        {20, 20, 255, "inside keeps the fill"},    {13, 20, 255, "two pixels out is rim"},
        {12, 20, 255, "three pixels out is rim"},  {11, 20, 0, "four pixels out is clear"},
        {20, 28, 0, "five pixels below is clear"}, {0, 0, 0, "corner of the picture is clear"},
    };
    for (const Probe& probe : probes) {
        SCOPED_TRACE(probe.where);
        EXPECT_EQ(qAlpha(result.pixel(probe.x, probe.y)), probe.alpha);
    }
    EXPECT_EQ(result.pixel(20, 20), qRgba(250, 160, 90, 255));
    // The fill has red 250, so 60 shows that the rim has the outline's colour and is not a widened
    // fill.
    EXPECT_EQ(qRed(result.pixel(12, 20)), 60);
}

// Without a visible pixel there is no edge to follow, so no rim may appear, not even along the
// picture's border.
TEST(Outline, EmptyPictureStaysEmpty) {
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 0, 0, 0));
    const QImage result = addOutline(picture, 4, Qt::black).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            ASSERT_EQ(qAlpha(result.pixel(x, y)), 0) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace pomi::art
