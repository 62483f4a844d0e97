#pragma once

#include "platform/Desktop.h"

namespace pomi::platform::wayland {

// How big a piece's buffers are for the box it shows: the box rounded up to whole tiles,
// so that a pet whose pictures differ a little in size keeps its buffers. A buffer is made
// anew only when the box outgrows it, or fills so little of it that memory would be kept
// for nothing (a menu closed, the scale turned down).
struct PieceBufferSize {
    static constexpr int kTile = 64;

    int width = 0;
    int height = 0;

    static PieceBufferSize forBox(const Rect& box);
    bool suits(const Rect& box) const;
};

}  // namespace pomi::platform::wayland
