#include "engine2d/PackedPicture.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <limits>
#include <optional>

namespace pomi::engine2d {

PackedPicture::PackedPicture(const Picture& picture)
    : PackedPicture(picture, {0, 0, picture.width, picture.height}) {}

namespace {

constexpr int kLongestRun = std::numeric_limits<std::uint16_t>::max();

// Pictures are packed on loader threads too.
std::atomic<std::uint64_t> lastId{0};

// Calls `run(colour, length)` for each run of equal pixels of one row, left to right.
template <typename RunHandler>
void forEachRun(const std::uint32_t* row, int width, RunHandler run) {
    int x = 0;
    while (x < width) {
        const std::uint32_t colour = row[x];
        int end = x + 1;
        while (end < width && row[end] == colour && end - x < kLongestRun)
            ++end;
        run(colour, end - x);
        x = end;
    }
}

// The colours of a picture with at most 256 of them, each with its number: a small table
// that needs no memory of its own.
class SmallPalette {
public:
    // The colour's number, added if it is new; nullopt once there are too many colours.
    std::optional<std::uint8_t> numberOf(std::uint32_t colour) {
        std::size_t slot = (colour * 2654435761U) % kSlots;
        while (m_numbers[slot] >= 0) {
            if (m_colours[slot] == colour)
                return static_cast<std::uint8_t>(m_numbers[slot]);
            slot = (slot + 1) % kSlots;
        }
        if (m_count == 256)
            return std::nullopt;
        m_colours[slot] = colour;
        m_numbers[slot] = static_cast<std::int16_t>(m_count);
        return static_cast<std::uint8_t>(m_count++);
    }
    int count() const { return m_count; }
    // The colours in the order of their numbers.
    void writeTo(std::vector<std::uint32_t>& colours) const {
        colours.resize(static_cast<std::size_t>(m_count));
        for (std::size_t slot = 0; slot < kSlots; ++slot) {
            if (m_numbers[slot] >= 0)
                colours[static_cast<std::size_t>(m_numbers[slot])] = m_colours[slot];
        }
    }

private:
    static constexpr std::size_t kSlots = 512;
    std::array<std::uint32_t, kSlots> m_colours{};
    std::array<std::int16_t, kSlots> m_numbers = [] {
        std::array<std::int16_t, kSlots> empty{};
        empty.fill(-1);
        return empty;
    }();
    int m_count = 0;
};

}  // namespace

PackedPicture::PackedPicture(const Picture& picture, const PixelRect& area)
    : m_id(++lastId), m_width(std::max(0, area.width)), m_height(std::max(0, area.height)) {
    if (empty()) {
        m_width = 0;
        m_height = 0;
        return;
    }
    const auto rowOf = [&](int y) {
        return &picture
                    .pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(area.x)];
    };
    // Counted first, so that each list is made at its final size at once: a picture
    // prepared among others leaves no holes in the heap.
    std::size_t runs = 0;
    SmallPalette palette;
    bool fewColours = true;
    for (int y = area.y; y < area.bottom(); ++y) {
        forEachRun(rowOf(y), m_width, [&](std::uint32_t colour, int /*length*/) {
            ++runs;
            fewColours = fewColours && palette.numberOf(colour).has_value();
        });
    }
    m_rowStarts.resize(static_cast<std::size_t>(m_height) + 1);
    m_lengths.resize(runs);
    if (fewColours) {
        palette.writeTo(m_colours);
        m_indices.resize(runs);
    } else {
        m_colours.resize(runs);
    }
    std::size_t run = 0;
    for (int y = area.y; y < area.bottom(); ++y) {
        m_rowStarts[static_cast<std::size_t>(y - area.y)] = static_cast<std::uint32_t>(run);
        forEachRun(rowOf(y), m_width, [&](std::uint32_t colour, int length) {
            m_lengths[run] = static_cast<std::uint16_t>(length);
            if (fewColours)
                m_indices[run] = *palette.numberOf(colour);
            else
                m_colours[run] = colour;
            ++run;
        });
    }
    m_rowStarts.back() = static_cast<std::uint32_t>(run);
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
