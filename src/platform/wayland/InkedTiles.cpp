#include "platform/wayland/InkedTiles.h"

#include <algorithm>
#include <optional>

namespace pomi::platform::wayland {

namespace {

// A rectangle's pixels within the buffer, by its edges (right and bottom not included).
struct Edges {
    int left;
    int top;
    int right;
    int bottom;
};

std::optional<Edges> inside(const Rect& rect, int width, int height) {
    const auto right = std::min<long long>(static_cast<long long>(rect.x) + rect.width, width);
    const auto bottom = std::min<long long>(static_cast<long long>(rect.y) + rect.height, height);
    const Edges edges{std::max(rect.x, 0), std::max(rect.y, 0), static_cast<int>(right),
                      static_cast<int>(bottom)};
    if (edges.right <= edges.left || edges.bottom <= edges.top)
        return std::nullopt;
    return edges;
}

}  // namespace

InkedTiles::InkedTiles(int width, int height)
    : m_columns((std::max(width, 0) + kTile - 1) / kTile),
      m_width(std::max(width, 0)),
      m_height(std::max(height, 0)),
      m_inked(static_cast<std::size_t>(m_columns) *
                  static_cast<std::size_t>((m_height + kTile - 1) / kTile),
              false) {}

void InkedTiles::mark(const Rect& rect) {
    const auto edges = inside(rect, m_width, m_height);
    if (!edges)
        return;
    for (int row = edges->top / kTile; row <= (edges->bottom - 1) / kTile; ++row) {
        for (int column = edges->left / kTile; column <= (edges->right - 1) / kTile; ++column)
            m_inked[tile(column, row)] = true;
    }
}

std::vector<Rect> InkedTiles::within(const Rect& rect) const {
    std::vector<Rect> parts;
    const auto edges = inside(rect, m_width, m_height);
    if (!edges)
        return parts;
    const int lastColumn = (edges->right - 1) / kTile;
    for (int row = edges->top / kTile; row <= (edges->bottom - 1) / kTile; ++row) {
        const int top = std::max(edges->top, row * kTile);
        const int bottom = std::min(edges->bottom, (row + 1) * kTile);
        for (int column = edges->left / kTile; column <= lastColumn; ++column) {
            if (!m_inked[tile(column, row)])
                continue;
            const int first = column;
            while (column < lastColumn && m_inked[tile(column + 1, row)])
                ++column;
            const int left = std::max(edges->left, first * kTile);
            const int right = std::min(edges->right, (column + 1) * kTile);
            parts.push_back({left, top, static_cast<std::uint32_t>(right - left),
                             static_cast<std::uint32_t>(bottom - top)});
        }
    }
    return parts;
}

std::size_t InkedTiles::tile(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) +
           static_cast<std::size_t>(column);
}

}  // namespace pomi::platform::wayland
