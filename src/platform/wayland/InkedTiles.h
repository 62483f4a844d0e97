#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Desktop.h"

namespace pomi::platform::wayland {

// Which parts of a buffer were ever drawn on, in tiles of a few dozen pixels. The rest is
// still the zero (transparent) memory it was made with: clearing it again would only bring
// its pages into memory, a whole output's worth for each buffer.
class InkedTiles {
public:
    static constexpr int kTile = 64;

    InkedTiles(int width, int height);

    void mark(const Rect& rect);
    // The parts of `rect` that lie on tiles drawn on, a run of tiles at a time, into
    // `parts` (cleared first: a list kept from frame to frame).
    void within(const Rect& rect, std::vector<Rect>& parts) const;

private:
    std::size_t tile(int column, int row) const;

    int m_columns;
    Rect m_buffer;
    std::vector<bool> m_inked;
};

}  // namespace pomi::platform::wayland
