#include "engine2d/PictureScaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace pomi::engine2d {

namespace {

// The source pixels one target pixel covers along one axis, with their weights.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> coverage(double start, double length, int sourceSize, int targetSize) {
    std::vector<Span> spans(static_cast<std::size_t>(targetSize));
    const double step = length / targetSize;
    for (int i = 0; i < targetSize; ++i) {
        const double from = start + i * step;
        const double to = from + step;
        Span& span = spans[static_cast<std::size_t>(i)];
        span.first = std::clamp(static_cast<int>(std::floor(from)), 0, sourceSize - 1);
        const int last =
            std::clamp(static_cast<int>(std::ceil(to)) - 1, span.first, sourceSize - 1);
        double total = 0;
        for (int s = span.first; s <= last; ++s) {
            const double w = std::max(0.0, std::min<double>(to, s + 1) - std::max<double>(from, s));
            span.weights.push_back(w);
            total += w;
        }
        if (total <= 0) {
            span.weights.assign(1, 1.0);
            continue;
        }
        for (double& w : span.weights)
            w /= total;
    }
    return spans;
}

std::uint32_t packChannels(const double* channels) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < 4; ++c) {
        const auto value =
            static_cast<std::uint32_t>(std::clamp(std::lround(channels[c]), 0L, 255L));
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

    // Horizontal pass over the source rows the area touches, then the vertical pass.
    const int firstRow = rows.front().first;
    const int lastRow = rows.back().first + static_cast<int>(rows.back().weights.size()) - 1;
    const auto rowStride = static_cast<std::size_t>(width) * 4;
    std::vector<double> horizontal(static_cast<std::size_t>(lastRow - firstRow + 1) * rowStride,
                                   0.0);
    for (int y = firstRow; y <= lastRow; ++y) {
        double* out = &horizontal[static_cast<std::size_t>(y - firstRow) * rowStride];
        for (int x = 0; x < width; ++x) {
            const Span& span = columns[static_cast<std::size_t>(x)];
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const std::uint32_t pixel = source.at(span.first + static_cast<int>(k), y);
                for (int c = 0; c < 4; ++c) {
                    out[x * 4 + c] += span.weights[k] * ((pixel >> (24 - 8 * c)) & 0xffu);
                }
            }
        }
    }
    for (int y = 0; y < height; ++y) {
        const Span& span = rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < width; ++x) {
            double channels[4] = {0, 0, 0, 0};
            for (std::size_t k = 0; k < span.weights.size(); ++k) {
                const double* in =
                    &horizontal[(static_cast<std::size_t>(span.first - firstRow) + k) * rowStride];
                for (int c = 0; c < 4; ++c)
                    channels[c] += span.weights[k] * in[x * 4 + c];
            }
            target.pixels[static_cast<std::size_t>(y) * width + x] = packChannels(channels);
        }
    }
    return target;
}

}  // namespace pomi::engine2d
