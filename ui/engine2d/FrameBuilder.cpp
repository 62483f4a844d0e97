/*
 * Cuts a decoded picture into frames, crops each to its visible pixels, then scales and packs what
 * is left. buildFrames chooses the areas, the whole picture or one per sheet cell, and passes them
 * to buildFrame, which gets the crop from visibleBounds. Areas are in decoded pixels, a frame's
 * width and height in source pixels, its scaled size and kept rectangle in picture pixels. These
 * functions keep no state between calls.
 */
#include "engine2d/FrameBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine2d/PictureScaler.h"

namespace pomi::engine2d {

namespace {

// The smallest rectangle of `area` holding every pixel with some alpha; empty when none.
PixelRect visibleBounds(const Picture& picture, const PixelRect& area) {
    // The bounds start inside out, so the first visible pixel sets all four, and an area without
    // one still has right <= left at the end.
    int left = area.right();
    int top = area.bottom();
    int right = area.x;
    int bottom = area.y;
    for (int y = area.y; y < area.bottom(); ++y) {
        for (int x = area.x; x < area.right(); ++x) {
            if (alphaOf(picture.at(x, y)) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right <= left)
        return {};
    return {left, top, right - left, bottom - top};
}

// `area` is in decoded pixels, `density` of them to a source pixel across.
Frame buildFrame(const Picture& decoded, const PixelRect& area, double scale, int density) {
    Frame frame;
    frame.width = area.width / density;
    frame.height = area.height / density;
    frame.pictureScale = scale;
    // At least one pixel each way: a frame 1 wide at scale 0.25 rounds to 0 and is raised to 1.
    frame.scaledWidth = std::max(1, static_cast<int>(std::lround(frame.width * scale)));
    frame.scaledHeight = std::max(1, static_cast<int>(std::lround(frame.height * scale)));

    const PixelRect visible = visibleBounds(decoded, area);
    // A fully transparent frame still returns its sizes, so it holds its place in the numbering.
    if (visible.empty())
        return frame;

    // The decoded pixels already have the target size, as with density 2 at scale 2, so they are
    // packed without resampling.
    if (frame.scaledWidth == area.width && frame.scaledHeight == area.height) {
        frame.kept = {visible.x - area.x, visible.y - area.y, visible.width, visible.height};
        frame.picture = PackedPicture(decoded, visible);
        return frame;
    }

    // Crop in the scaled frame, so kept pixels sit on whole picture pixels and the
    // picture equals the matching part of the whole frame scaled.
    const double ratioX = static_cast<double>(frame.scaledWidth) / area.width;
    const double ratioY = static_cast<double>(frame.scaledHeight) / area.height;
    // Rounding outwards keeps partly covered edge pixels. With 200 decoded pixels scaled to 50 the
    // ratio is 0.25: visible columns 10 to 31 become 2.5 to 7.75, kept as 2 to 8, which reads
    // source columns 8 to 32.
    const int left = static_cast<int>(std::floor((visible.x - area.x) * ratioX));
    const int top = static_cast<int>(std::floor((visible.y - area.y) * ratioY));
    const int right = std::min(frame.scaledWidth,
                               static_cast<int>(std::ceil((visible.right() - area.x) * ratioX)));
    const int bottom = std::min(frame.scaledHeight,
                                static_cast<int>(std::ceil((visible.bottom() - area.y) * ratioY)));
    frame.kept = {left, top, right - left, bottom - top};
    const SourceArea source{area.x + left / ratioX, area.y + top / ratioY,
                            frame.kept.width / ratioX, frame.kept.height / ratioY};
    frame.picture = PackedPicture(scaleArea(decoded, source, frame.kept.width, frame.kept.height));
    return frame;
}

}  // namespace

FrameSet buildFrames(const Picture& decoded, const std::optional<SheetGrid>& grid, double scale,
                     int density) {
    FrameSet frames;
    if (density < 1)
        return frames;
    if (!grid) {
        if (decoded.width >= density && decoded.height >= density) {
            frames.push_back(
                buildFrame(decoded, {0, 0, decoded.width, decoded.height}, scale, density));
        }
        return frames;
    }
    if (grid->frameWidth <= 0 || grid->frameHeight <= 0)
        return frames;
    const int frameWidth = grid->frameWidth * density;
    const int frameHeight = grid->frameHeight * density;
    // Whole frames only: a sheet 100 wide with frames of 32 has 3 columns, and the last 4 pixels
    // are ignored.
    const int columns = decoded.width / frameWidth;
    const int rows = decoded.height / frameHeight;
    frames.reserve(static_cast<std::size_t>(std::max(0, columns * rows)));
    // One cursor walks the wanted numbers alongside the frames, so they must be strictly
    // ascending: after a match, a repeated or smaller number would never match and would block
    // those behind it.
    auto wanted = grid->wanted.begin();
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int number = row * columns + column;
            const bool prepared =
                grid->wanted.empty() || (wanted != grid->wanted.end() && *wanted == number);
            if (!prepared) {
                // A placeholder keeps each frame's index equal to its number.
                Frame unused;
                unused.width = grid->frameWidth;
                unused.height = grid->frameHeight;
                frames.push_back(unused);
                continue;
            }
            if (!grid->wanted.empty())
                ++wanted;
            const PixelRect area{column * frameWidth, row * frameHeight, frameWidth, frameHeight};
            frames.push_back(buildFrame(decoded, area, scale, density));
        }
    }
    return frames;
}

}  // namespace pomi::engine2d
