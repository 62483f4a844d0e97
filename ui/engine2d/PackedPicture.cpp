#include "engine2d/PackedPicture.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace pomi::engine2d {

PackedPicture::PackedPicture(const Picture& picture)
    : PackedPicture(picture, {0, 0, picture.width, picture.height}) {}

PackedPicture::PackedPicture(const Picture& picture, const PixelRect& area)
    : m_width(std::max(0, area.width)), m_height(std::max(0, area.height)) {
    if (empty()) {
        m_width = 0;
        m_height = 0;
        return;
    }
    constexpr int longestRun = std::numeric_limits<std::uint16_t>::max();
    m_rowStarts.reserve(static_cast<std::size_t>(m_height) + 1);
    for (int y = area.y; y < area.bottom(); ++y) {
        m_rowStarts.push_back(static_cast<std::uint32_t>(m_colours.size()));
        const std::uint32_t* row =
            &picture.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(area.x)];
        int x = 0;
        while (x < m_width) {
            const std::uint32_t colour = row[x];
            int end = x + 1;
            while (end < m_width && row[end] == colour && end - x < longestRun)
                ++end;
            m_colours.push_back(colour);
            m_lengths.push_back(static_cast<std::uint16_t>(end - x));
            x = end;
        }
    }
    m_rowStarts.push_back(static_cast<std::uint32_t>(m_colours.size()));
    m_lengths.shrink_to_fit();

    std::unordered_map<std::uint32_t, std::uint8_t> palette;
    std::vector<std::uint8_t> indices;
    indices.reserve(m_colours.size());
    for (const std::uint32_t colour : m_colours) {
        const auto [entry, added] =
            palette.try_emplace(colour, static_cast<std::uint8_t>(palette.size()));
        if (added && palette.size() > 256) {
            m_colours.shrink_to_fit();
            return;
        }
        indices.push_back(entry->second);
    }
    m_colours.assign(palette.size(), 0);
    for (const auto& [colour, index] : palette)
        m_colours[index] = colour;
    m_indices = std::move(indices);
}

std::uint32_t PackedPicture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    int start = 0;
    for (std::uint32_t run = m_rowStarts[static_cast<std::size_t>(y)];; ++run) {
        start += m_lengths[run];
        if (x < start)
            return colourOf(run);
    }
}

void PackedPicture::unpack(const PixelRect& part, bool mirrored, std::uint32_t* out,
                           std::size_t stride) const {
    const int left = std::max(part.x, 0);
    const int right = std::min(part.right(), m_width);
    const int top = std::max(part.y, 0);
    const int bottom = std::min(part.bottom(), m_height);
    if (left >= right || top >= bottom)
        return;
    // The picture's own columns that show in the part.
    const int first = mirrored ? m_width - right : left;
    const int last = mirrored ? m_width - left : right;
    for (int y = top; y < bottom; ++y) {
        std::uint32_t* line = out + static_cast<std::size_t>(y - part.y) * stride;
        int start = 0;
        for (std::uint32_t run = m_rowStarts[static_cast<std::size_t>(y)]; start < last; ++run) {
            const int end = start + m_lengths[run];
            const int from = std::max(start, first);
            const int to = std::min(end, last);
            if (from < to) {
                // A mirrored run lands at the mirrored columns: still one stretch of one colour.
                const int drawnFrom = mirrored ? m_width - to : from;
                std::fill_n(line + (drawnFrom - part.x), to - from, colourOf(run));
            }
            start = end;
        }
    }
}

Picture PackedPicture::unpacked() const {
    Picture picture{m_width, m_height,
                    std::vector<std::uint32_t>(static_cast<std::size_t>(m_width) *
                                               static_cast<std::size_t>(m_height))};
    unpack({0, 0, m_width, m_height}, false, picture.pixels.data(),
           static_cast<std::size_t>(m_width));
    return picture;
}

std::size_t PackedPicture::byteSize() const {
    return m_rowStarts.size() * sizeof(std::uint32_t) + m_lengths.size() * sizeof(std::uint16_t) +
           m_colours.size() * sizeof(std::uint32_t) + m_indices.size();
}

}  // namespace pomi::engine2d
