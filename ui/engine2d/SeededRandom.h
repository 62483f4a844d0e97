#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

#include "engine2d/RandomSource.h"

namespace pomi::engine2d {

// The same seed gives the same numbers on every machine.
class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}
    double next() override;

private:
    std::mt19937_64 m_engine;
};

// A seed written as a decimal number (a testing aid: the POMI_SEED environment variable);
// nothing for an empty text or anything else, and then the caller draws a seed of its own.
std::optional<std::uint64_t> seedFromText(std::string_view text);

}  // namespace pomi::engine2d
