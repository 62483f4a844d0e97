/*
 * Reduces a picture to an indexed one with a limited colour table by median cut. It counts the
 * distinct visible colours, splits them into boxes of similar colours, gives each box its weighted
 * average and maps the pixels to their box. Boxes are index ranges into one shared list of
 * entries, so a split only reorders entries within its own range. Index 0 is kept for full
 * transparency.
 */
#include "art/ColorReduction.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace pomi::art {
namespace {

// A colour in premultiplied form, so faint edge pixels count for little in the cut.
struct Entry {
    // The cut compares and averages these values, while the unpremultiplied colour is kept as the
    // key that leads a pixel back to its box.
    std::array<int, 4> channel;  // premultiplied red, green, blue, alpha
    std::int64_t count;
    QRgb original;
};

struct Box {
    std::size_t begin;
    std::size_t end;
};

// Returns the channel and hands back its weighted spread through range. A red spread of 50 loses
// to an alpha spread of 30, which counts as 60. On a tie the earlier channel stays.
int widestChannel(const std::vector<Entry>& entries, const Box& box, int& range) {
    std::array<int, 4> low{255, 255, 255, 255};
    std::array<int, 4> high{0, 0, 0, 0};
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t c = 0; c < 4; ++c) {
            low[c] = std::min(low[c], entries[i].channel[c]);
            high[c] = std::max(high[c], entries[i].channel[c]);
        }
    }
    int widest = 0;
    range = -1;
    for (int c = 0; c < 4; ++c) {
        // Alpha steps show as jagged edges: weigh them double.
        const int weighted =
            (high[static_cast<std::size_t>(c)] - low[static_cast<std::size_t>(c)]) *
            (c == 3 ? 2 : 1);
        if (weighted > range) {
            range = weighted;
            widest = c;
        }
    }
    return widest;
}

// Needs a box with at least one entry, as the total count is the divisor. Common colours pull
// harder: 10 seen three times and 20 seen once give 12.5, rounded to 13.
QRgb average(const std::vector<Entry>& entries, const Box& box) {
    std::array<std::int64_t, 4> sum{};
    std::int64_t weight = 0;
    for (std::size_t i = box.begin; i < box.end; ++i) {
        for (std::size_t c = 0; c < 4; ++c) {
            sum[c] += static_cast<std::int64_t>(entries[i].channel[c]) * entries[i].count;
        }
        weight += entries[i].count;
    }
    auto mean = [&](std::size_t c) { return static_cast<int>((sum[c] + weight / 2) / weight); };
    const int alpha = mean(3);
    if (alpha == 0) {
        return qRgba(0, 0, 0, 0);
    }
    auto unpremultiply = [&](std::size_t c) {
        // Undoes the premultiplication with rounding: a mean of 64 at alpha 128 becomes 128. The
        // cap keeps rounding from pushing a channel past 255.
        return std::min(255, (mean(c) * 255 + alpha / 2) / alpha);
    };
    return qRgba(unpremultiply(0), unpremultiply(1), unpremultiply(2), alpha);
}

}  // namespace

QImage reduceColors(const QImage& picture, int colors) {
    const QImage source = picture.convertToFormat(QImage::Format_ARGB32);
    // An index is stored in one byte, hence at most 256. The lower limit leaves room for one
    // visible colour beside the transparent entry.
    colors = std::clamp(colors, 2, 256);

    // Fully transparent pixels all share index 0.
    std::map<QRgb, std::int64_t> histogram;
    for (int y = 0; y < source.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(line[x]) > 0) {
                ++histogram[line[x]];
            }
        }
    }
    std::vector<Entry> entries;
    entries.reserve(histogram.size());
    for (const auto& [rgba, count] : histogram) {
        const QRgb p = qPremultiply(rgba);
        entries.push_back({{qRed(p), qGreen(p), qBlue(p), qAlpha(p)}, count, rgba});
    }

    std::vector<Box> boxes;
    if (!entries.empty()) {
        boxes.push_back({0, entries.size()});
    }
    // One slot is taken by transparency, so the boxes stop at colors - 1. A picture with fewer
    // distinct colours ends earlier, once no box has any spread left.
    while (static_cast<int>(boxes.size()) < colors - 1) {
        // Split the box with the widest spread, at its weighted median.
        std::size_t chosen = boxes.size();
        int chosenRange = 0;
        int chosenChannel = 0;
        for (std::size_t b = 0; b < boxes.size(); ++b) {
            if (boxes[b].end - boxes[b].begin < 2) {
                continue;
            }
            int range = 0;
            const int channel = widestChannel(entries, boxes[b], range);
            if (range > chosenRange) {
                chosen = b;
                chosenRange = range;
                chosenChannel = channel;
            }
        }
        if (chosen == boxes.size()) {
            break;
        }
        const Box box = boxes[chosen];
        const auto c = static_cast<std::size_t>(chosenChannel);
        std::stable_sort(
            entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
            entries.begin() + static_cast<std::ptrdiff_t>(box.end),
            [c](const Entry& a, const Entry& b) { return a.channel[c] < b.channel[c]; });
        std::int64_t total = 0;
        for (std::size_t i = box.begin; i < box.end; ++i) {
            total += entries[i].count;
        }
        // The split stays between begin + 1 and end - 1, so neither half is empty and average()
        // can divide. Counts 1, 1, 6, 2 total 10: the running sum reaches 8 after three entries,
        // so the split falls before the last.
        std::size_t split = box.begin + 1;
        std::int64_t running = entries[box.begin].count;
        while (split < box.end - 1 && running * 2 < total) {
            running += entries[split].count;
            ++split;
        }
        boxes[chosen] = {box.begin, split};
        boxes.push_back({split, box.end});
    }

    // Placed first so that the boxes' colours start at index 1.
    QList<QRgb> palette{qRgba(0, 0, 0, 0)};
    std::map<QRgb, int> indexOf;
    for (const Box& box : boxes) {
        const int index = static_cast<int>(palette.size());
        palette.push_back(average(entries, box));
        for (std::size_t i = box.begin; i < box.end; ++i) {
            indexOf[entries[i].original] = index;
        }
    }

    QImage result(source.size(), QImage::Format_Indexed8);
    result.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        uchar* out = result.scanLine(y);
        for (int x = 0; x < source.width(); ++x) {
            // The lookup cannot fail: each pixel with some alpha was counted from this same image,
            // and its colour belongs to one box.
            out[x] = static_cast<uchar>(qAlpha(in[x]) == 0 ? 0 : indexOf.at(in[x]));
        }
    }
    return result;
}

}  // namespace pomi::art
