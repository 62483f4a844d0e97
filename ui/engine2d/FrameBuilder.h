#pragma once

#include <optional>
#include <vector>

#include "engine2d/Frame.h"
#include "engine2d/Picture.h"

namespace pomi::engine2d {

struct SheetGrid {
    int frameWidth = 0;   // source pixels
    int frameHeight = 0;  // source pixels
    // The frame numbers to prepare, ascending; the others keep their size and no pixels,
    // so a large sheet costs what its animations show. Empty: every frame.
    std::vector<int> wanted;

    friend bool operator==(const SheetGrid&, const SheetGrid&) = default;
};

// Turns a decoded picture into frames ready to draw at `scale`: the whole picture as one
// frame, or each whole frame of a sheet numbered from 0 row by row. Transparent margins
// are cropped away; each frame keeps its full size and the place of what is left, so
// anchors and hit tests come out as if nothing had been cropped. A sheet that holds no
// whole frame gives no frames; frames the grid does not want are left without pixels. A picture of
// `density` pixels per source pixel (a finer copy) gives the frames of the plain picture, prepared
// from its finer pixels.
FrameSet buildFrames(const Picture& decoded, const std::optional<SheetGrid>& grid, double scale,
                     int density = 1);

}  // namespace pomi::engine2d
