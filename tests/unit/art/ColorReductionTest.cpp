/*
 * Checks reduceColors from both sides of its colour limit: a picture with few colours must come
 * back nearly unchanged, and one with thousands must fit the palette while staying close to the
 * original. Results are converted back to ARGB32 before pixels are compared, since the reduced
 * picture holds palette indexes. The last test requires repeated calls to agree.
 */
#include "art/ColorReduction.h"

#include <gtest/gtest.h>

#include <QImage>

#include <set>

namespace pomi::art {
namespace {

// The right 56 columns hold 56 * 64 = 3584 different colours, with alpha rising from 64 in the top
// row to 253 in the bottom one. The left 8 are fully transparent but keep a red colour value,
// which must not show up in the result.
QImage gradientWithHole() {
    QImage image(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const bool hole = x < 8;
            image.setPixel(x, y,
                           hole ? qRgba(200, 10, 10, 0) : qRgba(x * 4, y * 4, 128, 64 + y * 3));
        }
    }
    return image;
}

TEST(ColorReduction, FewColoursComeBackExactly) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(qRgba(0, 0, 0, 0));
    image.setPixel(1, 1, qRgba(245, 162, 88, 255));
    image.setPixel(2, 2, qRgba(59, 36, 26, 128));
    image.setPixel(3, 3, qRgba(255, 238, 214, 255));

    const QImage reduced = reduceColors(image, 256).convertToFormat(QImage::Format_ARGB32);

    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb want = image.pixel(x, y);
            const QRgb got = reduced.pixel(x, y);
            EXPECT_EQ(qAlpha(got), qAlpha(want));
            // The colour of a fully transparent pixel can't be seen, so only its alpha has to
            // match.
            if (qAlpha(want) > 0) {
                EXPECT_NEAR(qRed(got), qRed(want), 1);
                EXPECT_NEAR(qGreen(got), qGreen(want), 1);
                EXPECT_NEAR(qBlue(got), qBlue(want), 1);
            }
        }
    }
}

TEST(ColorReduction, ManyColoursFitThePaletteAndStayClose) {
    const QImage image = gradientWithHole();

    const QImage reduced = reduceColors(image, 64);

    EXPECT_EQ(reduced.format(), QImage::Format_Indexed8);
    EXPECT_LE(reduced.colorCount(), 64);
    const QImage back = reduced.convertToFormat(QImage::Format_ARGB32);
    std::set<QRgb> used;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb want = image.pixel(x, y);
            const QRgb got = back.pixel(x, y);
            used.insert(got);
            if (qAlpha(want) == 0) {
                EXPECT_EQ(qAlpha(got), 0);
                continue;
            }
            // Compared as drawn, premultiplied: faint pixels may drift more in colour.
            const QRgb g = qPremultiply(got);
            const QRgb w = qPremultiply(want);
            // At alpha 64 a red of 252 is 63 when premultiplied, so a tolerance of 24 there allows
            // a drift of about 95 in the plain colour.
            EXPECT_NEAR(qAlpha(g), qAlpha(w), 16);
            EXPECT_NEAR(qRed(g), qRed(w), 24);
            EXPECT_NEAR(qGreen(g), qGreen(w), 24);
            EXPECT_NEAR(qBlue(g), qBlue(w), 24);
        }
    }
    EXPECT_GT(used.size(), 32u);  // the palette is put to use, not collapsed
}

// Guards against results that depend on chance, such as a random start or the order of a hash
// table.
TEST(ColorReduction, SameInputGivesSameOutput) {
    const QImage image = gradientWithHole();
    EXPECT_EQ(reduceColors(image, 32), reduceColors(image, 32));
}

}  // namespace
}  // namespace pomi::art
