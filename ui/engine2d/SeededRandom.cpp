#include "engine2d/SeededRandom.h"

#include <charconv>

namespace pomi::engine2d {

double SeededRandom::next() {
    // The top 53 bits make a double in [0, 1); the standard distributions are not the
    // same across library versions, this is.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

std::optional<std::uint64_t> seedFromText(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc{} || stop != end)
        return std::nullopt;
    return seed;
}

}  // namespace pomi::engine2d
