#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine2d/Geometry.h"
#include "engine2d/Picture.h"

namespace pomi::engine2d {

// A prepared picture held as runs of equal pixels along each row. Pet pictures are drawn
// in flat colours, so a row of hundreds of pixels holds a few dozen runs: a fraction of
// the memory of the plain pixels, and any part of it unpacks quickly when it is drawn.
class PackedPicture {
public:
    PackedPicture() = default;
    // Packs `area` of `picture`, which must lie inside it; the whole picture by default.
    explicit PackedPicture(const Picture& picture);
    PackedPicture(const Picture& picture, const PixelRect& area);

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool empty() const { return m_width <= 0 || m_height <= 0; }
    // Different for every picture packed, the same for its copies: a picture kept elsewhere
    // under its id is still this picture.
    std::uint64_t id() const { return m_id; }

    std::uint32_t at(int x, int y) const;

    // Writes the pixels of `part`, in the picture as drawn (flipped left to right when
    // `mirrored`), row after row into `out`, rows `stride` pixels apart. What of `part`
    // lies outside the picture is left as it was.
    void unpack(const PixelRect& part, bool mirrored, std::uint32_t* out, std::size_t stride) const;
    Picture unpacked() const;

    std::size_t byteSize() const;

private:
    std::uint64_t m_id = 0;
    int m_width = 0;
    int m_height = 0;
    std::uint32_t colourOf(std::uint32_t run) const {
        return m_indices.empty() ? m_colours[run] : m_colours[m_indices[run]];
    }

    // Runs of row y are those from m_rowStarts[y] up to m_rowStarts[y + 1].
    std::vector<std::uint32_t> m_rowStarts;
    std::vector<std::uint16_t> m_lengths;
    // A picture of at most 256 colours (one copied as it was drawn) keeps them once, and a
    // byte for each run; any other, a colour for each run.
    std::vector<std::uint32_t> m_colours;
    std::vector<std::uint8_t> m_indices;
};

}  // namespace pomi::engine2d
