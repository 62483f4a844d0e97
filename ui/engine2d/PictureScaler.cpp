/*
 * Resamples part of a picture by area averaging in two passes. coverage works out, separately for
 * columns and rows, which source pixels each target pixel covers and how much each counts.
 * scaleArea blends along the rows into a float buffer, then blends that buffer down the columns,
 * and packChannels turns the sums back into 8-bit channels.
 */
#include "engine2d/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace pomi::engine2d {

namespace {

// The source pixels one target pixel covers along one axis, with their weights.
struct Span {
    // weights[k] belongs to source pixel first + k.
    int first = 0;
    std::vector<float> weights;
};

// Five source pixels shrunk to two give a step of 2.5: target 0 covers pixels 0, 1 and 2 by 1, 1
// and 0.5, which become weights 0.4, 0.4 and 0.2. When enlarging, a target pixel inside one source
// pixel simply repeats it.
std::vector<Span> coverage(double start, double length, int sourceSize, int targetSize) {
    std::vector<Span> spans(static_cast<std::size_t>(targetSize));
    const double step = length / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        const double from = start + i * step;
        const double to = from + step;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::clamp(static_cast<int>(std::floor(from)), 0, sourceSize - 1);
        // The end is exclusive, hence the minus one: 2.5 gives pixel 2, and exactly 5 gives pixel
        // 4. The lower bound keeps at least one pixel in the span.
        const int last =
            std::clamp(static_cast<int>(std::ceil(to)) - 1, span.first, sourceSize - 1);
        double total = 0;
        for (int s = span.first; s <= last; ++s) {
            const double w = std::max(0.0, std::min<double>(to, s + 1) - std::max<double>(from, s));
            span.weights.push_back(static_cast<float>(w));
            total += w;
        }
        // Nothing is covered when the target pixel lies outside the source or the area has no
        // length; the pixel at the clamped index then counts alone.
        if (total <= 0) {
            span.weights.assign(1, 1.0f);
            continue;
        }
        // Dividing by the covered total makes the weights add up to one, so an area reaching past
        // the source does not darken at its edge.
        for (float& w : span.weights)
            w = static_cast<float>(w / total);
    }
    return spans;
}

// Channel 0 goes into the top byte, the same order in which scaleArea takes the pixels apart. A
// sum of 127.6 becomes 128; the clamp keeps 255.5 at 255.
std::uint32_t packChannels(const float* channels) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
        // Weights are never negative, so adding a half and truncating rounds.
        const auto value = static_cast<std::uint32_t>(std::clamp(channels[c] + 0.5f, 0.0f, 255.0f));
        pixel |= value << (24 - 8 * c);
    }
    return pixel;
}

}  // namespace

Picture scaleArea(const Picture& source, SourceArea area, int width, int height) {
    Picture target;
    if (width <= 0 || height <= 0 || source.width <= 0 || source.height <= 0)
        return target;
    target.width = width;
    target.height = height;
    target.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));

    const std::vector<Span> columns = coverage(area.x, area.width, source.width, width);
    const std::vector<Span> rows = coverage(area.y, area.height, source.height, height);

    // Horizontal pass over the source rows the area touches, then the vertical pass. Single
    // precision is ample for 8-bit channels and halves the memory the passes go through.
    const int firstRow = rows.front().first;
    // With a height that is not negative the spans run downwards, so the first and last of them
    // bound the rows needed.
    const int lastRow = rows.back().first + static_cast<int>(rows.back().weights.size()) - 1;
    const auto rowStride = static_cast<std::size_t>(width) * 4;
    // Row 0 of this buffer is source row firstRow, which is why both passes subtract it. Keeping
    // floats here leaves rounding to the very end.
    std::vector<float> horizontal(static_cast<std::size_t>(lastRow - firstRow + 1) * rowStride);
    for (int y = firstRow; y <= lastRow; ++y) {
        float* out = &horizontal[static_cast<std::size_t>(y - firstRow) * rowStride];
        const std::uint32_t* in = &source.pixels[static_cast<std::size_t>(y) * source.width];
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[static_cast<std::size_t>(x)];
            float channels[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint32_t pixel = in[span.first + static_cast<int>(k)];
                const float w = span.weights[k];
                for (int c = 0; c < 4; ++c)
                    channels[c] += w * static_cast<float>((pixel >> (24 - 8 * c)) & 0xffu);
            }
            std::copy(channels, channels + 4, out + x * 4);
        }
    }
    for (int y = 0; y < height; ++y) {
        const Span& span = rows[static_cast<std::size_t>(y)];
        std::uint32_t* out = &target.pixels[static_cast<std::size_t>(y) * width];
        for (int x = 0; x < width; ++x) {
            float channels[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const float* in =
                    &horizontal[(static_cast<std::size_t>(span.first - firstRow) + k) * rowStride];
                const float w = span.weights[k];
                for (int c = 0; c < 4; ++c)
                    channels[c] += w * in[x * 4 + c];
            }
            out[x] = packChannels(channels);
        }
    }
    return target;
}

}  // namespace pomi::engine2d
