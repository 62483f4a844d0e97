/*
 * Keeps one flag for each 64-pixel tile of a buffer, row after row. mark() sets the flags of the
 * tiles a rectangle touches, and within() reads them back as rectangles, joining inked neighbours
 * in a row. Both first cut their rectangle to the buffer, which keeps the tile indices in range. A
 * flag once set stays set.
 */
#include "platform/wayland/InkedTiles.h"

#include <algorithm>

#include "platform/RectIntersection.h"

namespace pomi::platform::wayland {

// Sizes round up to whole tiles: a width of 100 gives (100 + 63) / 64 = 2 columns. Negative sizes
// count as 0. m_inked is sized from m_columns, so m_columns must stay declared before it.
InkedTiles::InkedTiles(int width, int height)
    : m_columns((std::max(width, 0) + kTile - 1) / kTile),
      m_buffer{0, 0, static_cast<std::uint32_t>(std::max(width, 0)),
               static_cast<std::uint32_t>(std::max(height, 0))},
      m_inked(static_cast<std::size_t>(m_columns) *
                  static_cast<std::size_t>((std::max(height, 0) + kTile - 1) / kTile),
              false) {}

void InkedTiles::mark(const Rect& rect) {
    const auto inside = intersection(rect, m_buffer);
    if (!inside)
        return;
    // Right and bottom are exclusive, hence the - 1 below: a rectangle ending at 64 stays in tile
    // 0.
    const int right = inside->x + static_cast<int>(inside->width);
    const int bottom = inside->y + static_cast<int>(inside->height);
    for (int row = inside->y / kTile; row <= (bottom - 1) / kTile; ++row) {
        for (int column = inside->x / kTile; column <= (right - 1) / kTile; ++column)
            m_inked[tile(column, row)] = true;
    }
}

void InkedTiles::within(const Rect& rect, std::vector<Rect>& parts) const {
    parts.clear();
    const auto inside = intersection(rect, m_buffer);
    if (!inside)
        return;
    const int right = inside->x + static_cast<int>(inside->width);
    const int bottom = inside->y + static_cast<int>(inside->height);
    const int lastColumn = (right - 1) / kTile;
    for (int row = inside->y / kTile; row <= (bottom - 1) / kTile; ++row) {
        for (int column = inside->x / kTile; column <= lastColumn; ++column) {
            if (!m_inked[tile(column, row)])
                continue;
            const int first = column;
            while (column < lastColumn && m_inked[tile(column + 1, row)])
                ++column;
            // The run covers whole tiles, so it is cut again: asked for x 10 to 160 with tiles 0
            // and 1 inked, the run 0 to 128 becomes 10 to 128.
            const Rect run{first * kTile, row * kTile,
                           static_cast<std::uint32_t>((column + 1 - first) * kTile),
                           static_cast<std::uint32_t>(kTile)};
            if (const auto part = intersection(run, *inside))
                parts.push_back(*part);
        }
    }
}

std::size_t InkedTiles::tile(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column);
}

}  // namespace pomi::platform::wayland
