/*
 * Checks that PackedPicture stores a picture compactly without losing a pixel. Pictures with long
 * stretches of one colour, with and without scattered odd pixels, are packed and read back in
 * three ways: whole, pixel by pixel, and as parts unpacked into a larger buffer. The last test
 * checks that packing saves memory.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "TestPictures.h"
#include "engine2d/PackedPicture.h"
#include "engine2d/SeededRandom.h"

namespace pomi::engine2d {
namespace {

// Stretches of a few colours as in a drawn pet, with single odd pixels among them (more
// than 256 colours in all) or without.
Picture patchyPicture(int width, int height, bool oddPixels = true) {
    const std::uint32_t colours[] = {0, 0xff203040, 0x80102030, 0xffffffff};
    // The fixed seed gives the same picture on every run, so a failure can be repeated.
    SeededRandom random(7);
    Picture picture{width, height, {}};
    std::uint32_t colour = 0;
    for (int i = 0; i < width * height; ++i) {
        // A new colour is drawn for about one pixel in five, so stretches average five pixels or
        // more.
        if (random.next() < 0.2)
            colour = colours[static_cast<int>(random.next() * 4)];
        const bool odd = oddPixels && random.next() < 0.05;
        // An odd pixel does not change colour, so the stretch goes on after it. All four bytes are
        // equal, as in 0x02020202 for i = 258, which keeps the value valid as a premultiplied
        // colour.
        picture.pixels.push_back(odd ? 0x01010101u * static_cast<std::uint32_t>(i % 256) : colour);
    }
    return picture;
}

// The expected pixel at a place as drawn: in a mirrored picture 37 wide, column 0 shows column 36.
std::uint32_t drawnPixel(const Picture& picture, int x, int y, bool mirrored) {
    return picture.at(mirrored ? picture.width - 1 - x : x, y);
}

TEST(PackedPicture, GivesBackEveryPixelOfThePicture) {
    const struct {
        const char* name;
        Picture picture;
    } cases[] = {
        {"patchy", patchyPicture(37, 23)},
        {"patchy in a few colours", patchyPicture(37, 23, false)},
        {"one pixel", testing::opaquePicture(1, 1)},
        {"a row longer than the longest run", testing::opaquePicture(70000, 1)},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const PackedPicture packed(row.picture);
        ASSERT_EQ(packed.width(), row.picture.width);
        ASSERT_EQ(packed.height(), row.picture.height);
        EXPECT_EQ(packed.unpacked().pixels, row.picture.pixels);
        // unpacked() has already covered every pixel; at() is a separate way to read them, so a
        // sample of rows and columns will do.
        for (int y = 0; y < row.picture.height; y += 3) {
            for (int x = 0; x < row.picture.width; x += 7)
                ASSERT_EQ(packed.at(x, y), row.picture.at(x, y)) << x << ", " << y;
        }
    }
}

TEST(PackedPicture, UnpacksAnyPartAsDrawnAndLeavesWhatLiesOutsideAlone) {
    for (const bool oddPixels : {true, false}) {
        SCOPED_TRACE(oddPixels ? "many colours" : "a few colours");
        const Picture picture = patchyPicture(37, 23, oddPixels);
        const PackedPicture packed(picture);
        // None of the test pictures contains this value: it is not among the fixed colours, and
        // the odd pixels have four equal bytes. A pixel written by mistake therefore always shows.
        constexpr std::uint32_t untouched = 0x12345678;
        // The whole picture, a part inside it, its last pixel, a part reaching past the right and
        // bottom edges, and one starting before the left and top edges.
        const PixelRect parts[] = {
            {0, 0, 37, 23}, {5, 3, 10, 8}, {36, 22, 1, 1}, {30, 20, 12, 6}, {-4, -2, 9, 5},
        };
        for (const bool mirrored : {false, true}) {
            for (const PixelRect& part : parts) {
                SCOPED_TRACE((mirrored ? "mirrored, part at " : "part at ") +
                             std::to_string(part.x) + ", " + std::to_string(part.y));
                // Rows in the buffer are three pixels wider than the part, so writing past the end
                // of a row is noticed.
                const std::size_t stride = static_cast<std::size_t>(part.width) + 3;
                std::vector<std::uint32_t> out(stride * static_cast<std::size_t>(part.height),
                                               untouched);
                // The part is given in coordinates as drawn, after mirroring, and its corner maps
                // to the start of the buffer even when it lies outside the picture.
                packed.unpack(part, mirrored, out.data(), stride);
                for (int y = 0; y < part.height; ++y) {
                    for (int x = 0; x < static_cast<int>(stride); ++x) {
                        // For the part at (-4, -2), buffer place (4, 2) is picture pixel (0, 0);
                        // everything above or left of it must stay untouched.
                        const int px = part.x + x;
                        const int py = part.y + y;
                        const bool inside = x < part.width && px >= 0 && py >= 0 &&
                                            px < picture.width && py < picture.height;
                        const std::uint32_t expected =
                            inside ? drawnPixel(picture, px, py, mirrored) : untouched;
                        ASSERT_EQ(
                            out[static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x)],
                            expected)
                            << "at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(PackedPicture, HoldsAFlatPictureInAFractionOfItsPixels) {
    const Picture picture = testing::pictureWithBlock(256, 256, {64, 32, 128, 192});
    EXPECT_LT(PackedPicture(picture).byteSize() * 8, picture.byteSize());
    // A picture without pixels has to pack as well, and the result says that it is empty.
    EXPECT_TRUE(PackedPicture(Picture{}).empty());
}

}  // namespace
}  // namespace pomi::engine2d
