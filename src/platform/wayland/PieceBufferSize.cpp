/*
 * Rounds boxes up to whole tiles, and measures an existing buffer against that same rounding to
 * decide whether it can stay.
 */
#include "platform/wayland/PieceBufferSize.h"

#include <algorithm>
#include <cstdint>

namespace pomi::platform::wayland {

namespace {

int wholeTiles(std::uint32_t length) {
    // Lengths 0, 1 and 64 give 64; 65 gives 128.
    const auto tiles =
        (static_cast<std::int64_t>(length) + PieceBufferSize::kTile - 1) / PieceBufferSize::kTile;
    return static_cast<int>(std::max<std::int64_t>(tiles, 1) * PieceBufferSize::kTile);
}

}  // namespace

PieceBufferSize PieceBufferSize::forBox(const Rect& box) {
    return {wholeTiles(box.width), wholeTiles(box.height)};
}

bool PieceBufferSize::suits(const Rect& box) const {
    if (box.width > static_cast<std::uint32_t>(width) ||
        box.height > static_cast<std::uint32_t>(height)) {
        return false;
    }
    const PieceBufferSize needed = forBox(box);
    const auto area = static_cast<std::int64_t>(width) * height;
    // A 100x100 box needs 128x128, so a 256x256 buffer, exactly four times that, is still kept.
    return area <= 4 * static_cast<std::int64_t>(needed.width) * needed.height;
}

}  // namespace pomi::platform::wayland
