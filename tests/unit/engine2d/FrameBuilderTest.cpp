#include <gtest/gtest.h>

#include <memory>

#include "TestPictures.h"
#include "engine2d/FrameBuilder.h"
#include "engine2d/HitTest.h"
#include "engine2d/Sprite.h"
#include "engine2d/Texture.h"

namespace pomi::engine2d {
namespace {

using testing::pictureWithBlock;

// A picture with wide transparent margins and a hole in its opaque block.
Picture marginedPicture() {
    Picture picture = pictureWithBlock(40, 30, {10, 8, 12, 15});
    // Pixel (15, 12) lies inside the block, which covers x 10..22, y 8..23. Cropping cannot remove
    // it, so the hit test has to see through it.
    picture.pixels[12 * 40 + 15] = 0;
    return picture;
}

// The reference for the cropping test: a single frame that keeps the entire picture, built without
// buildFrames.
FrameSet uncropped(const Picture& picture) {
    return {Frame{picture.width,
                  picture.height,
                  1,
                  picture.width,
                  picture.height,
                  {0, 0, picture.width, picture.height},
                  PackedPicture(picture)}};
}

TEST(FrameBuilder, CroppingKeepsSizeAnchorAndHitTestUnchanged) {
    const Picture picture = marginedPicture();
    const Texture cropped("cropped",
                          std::make_shared<const FrameSet>(buildFrames(picture, std::nullopt, 1)));
    const Texture full("full", std::make_shared<const FrameSet>(uncropped(picture)));
    // Only the block's 180 of the picture's 1200 pixels are held.
    EXPECT_EQ(cropped.frame(0).picture.width() * cropped.frame(0).picture.height(), 12 * 15);

    // The negative scale mirrors the sprite. The block is off centre, so an offset applied on the
    // wrong side would show up here.
    for (const double scaleX : {2.0, -2.0}) {
        SCOPED_TRACE(scaleX < 0 ? "mirrored" : "facing right");
        Sprite a({100, 200}, cropped, 0);
        Sprite b({100, 200}, full, 0);
        a.setScale({scaleX, 2});
        b.setScale({scaleX, 2});
        EXPECT_EQ(a.drawnRect(), b.drawnRect());
        // At scale 2 the 40 × 30 frame covers x 60..140, y 140..200. The scan reaches 10 units
        // beyond it on each side, and its half-unit steps probe every picture pixel several times.
        for (double y = 130; y < 210; y += 0.5) {
            for (double x = 50; x < 150; x += 0.5) {
                ASSERT_EQ(hitsVisiblePixel(a, {x, y}), hitsVisiblePixel(b, {x, y}))
                    << "at " << x << ", " << y;
            }
        }
    }
}

TEST(FrameBuilder, ScaledFramesKeepTheirFullSizeAndHoldOnlyTheVisiblePartAtThatScale) {
    const FrameSet frames =
        buildFrames(pictureWithBlock(256, 256, {64, 32, 128, 192}), std::nullopt, 0.5);
    ASSERT_EQ(frames.size(), 1u);
    const Frame& frame = frames[0];
    EXPECT_EQ(frame.width, 256);
    EXPECT_EQ(frame.height, 256);
    // kept counts scaled pixels while width and height stay in plain ones: the block {64, 32, 128,
    // 192} is halved in all four numbers.
    EXPECT_EQ(frame.kept, (PixelRect{32, 16, 64, 96}));
    EXPECT_EQ(frame.picture.width(), 64);
    EXPECT_EQ(frame.picture.height(), 96);
    EXPECT_EQ(frame.picture.at(10, 10), testing::opaqueRed);
}

TEST(FrameBuilder, AFinerCopyGivesTheFramesOfThePlainPictureWithItsOwnPixels) {
    // The plain picture is 8 × 6 with a 4 × 2 block; its copy three times finer.
    const Picture finer = pictureWithBlock(24, 18, {6, 9, 12, 6});
    const struct {
        const char* name;
        double scale;
        PixelRect kept;
        int pictureWidth;
    } cases[] = {
        {"at the copy's own density, copied as it is", 3, {6, 9, 12, 6}, 12},
        {"shrunk below it", 1.5, {3, 4, 6, 4}, 6},
        {"enlarged beyond it", 6, {12, 18, 24, 12}, 24},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const FrameSet frames = buildFrames(finer, std::nullopt, row.scale, 3);
        ASSERT_EQ(frames.size(), 1u);
        const Frame& frame = frames[0];
        EXPECT_EQ(frame.width, 8);
        EXPECT_EQ(frame.height, 6);
        EXPECT_EQ(frame.scaledWidth, static_cast<int>(8 * row.scale));
        EXPECT_EQ(frame.kept, row.kept);
        EXPECT_EQ(frame.picture.width(), row.pictureWidth);
        EXPECT_EQ(frame.picture.at(1, 1), testing::opaqueRed);
    }

    // A sheet's grid counts plain pixels.
    const FrameSet sheet = buildFrames(pictureWithBlock(24, 12, {}), SheetGrid{4, 4, {}}, 1, 3);
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[1].width, 4);
}

TEST(FrameBuilder, ScalingAveragesPremultipliedPixels) {
    // One opaque and three transparent pixels become one quarter-covered pixel.
    const FrameSet frames =
        buildFrames(pictureWithBlock(2, 2, {0, 0, 1, 1}, 0xffffffff), std::nullopt, 0.5);
    ASSERT_EQ(frames.size(), 1u);
    // Each channel is 255 / 4 = 63.75, rounded to 64 = 0x40. The colour shrinks along with the
    // alpha because the pixels are premultiplied.
    EXPECT_EQ(frames[0].picture.unpacked().pixels, (std::vector<std::uint32_t>{0x40404040}));
}

TEST(FrameBuilder, SheetsAreCutIntoWholeFramesRowByRow) {
    // 3 × 2 frames of 10 × 10 plus a strip too narrow for a fourth column; frame n has a
    // block n + 1 pixels wide.
    Picture sheet = pictureWithBlock(35, 20, {0, 0, 0, 0});
    for (int n = 0; n < 6; ++n) {
        const int corner = (n / 3) * 350 + (n % 3) * 10;  // top-left pixel of frame n
        for (int x = 0; x <= n; ++x)
            sheet.pixels[static_cast<std::size_t>(corner + x)] = 0xff000000;
    }
    const FrameSet frames = buildFrames(sheet, SheetGrid{10, 10, {}}, 1);
    ASSERT_EQ(frames.size(), 6u);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(frames[static_cast<std::size_t>(n)].width, 10);
        EXPECT_EQ(frames[static_cast<std::size_t>(n)].kept, (PixelRect{0, 0, n + 1, 1}));
    }
    EXPECT_TRUE(buildFrames(sheet, SheetGrid{50, 50, {}}, 1).empty());
}

// A large sheet costs what its animations show: frames no state plays keep their number
// and size, and no pixels.
TEST(FrameBuilder, OnlyTheWantedFramesOfASheetArePrepared) {
    const Picture sheet = pictureWithBlock(30, 20, {0, 0, 30, 20}, 0xff000000);
    const FrameSet frames = buildFrames(sheet, SheetGrid{10, 10, {1, 4, 9}}, 1);
    ASSERT_EQ(frames.size(), 6u);
    for (std::size_t n = 0; n < frames.size(); ++n) {
        SCOPED_TRACE(n);
        const bool wanted = n == 1 || n == 4;
        EXPECT_EQ(frames[n].width, 10);
        EXPECT_EQ(frames[n].height, 10);
        EXPECT_EQ(frames[n].kept, wanted ? (PixelRect{0, 0, 10, 10}) : PixelRect{});
        EXPECT_EQ(frames[n].picture.unpacked().pixels.size(), wanted ? 100u : 0u);
    }
}

// Nothing visible is left to keep, yet the frame still counts and has its size.
TEST(FrameBuilder, FullyTransparentFrameKeepsItsSizeAndNoPixels) {
    const FrameSet frames = buildFrames(pictureWithBlock(8, 8, {}), std::nullopt, 1);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].width, 8);
    EXPECT_TRUE(frames[0].picture.empty());
}

}  // namespace
}  // namespace pomi::engine2d
