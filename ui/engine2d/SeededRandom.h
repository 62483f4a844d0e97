#pragma once

#include <cstdint>
#include <random>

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

}  // namespace pomi::engine2d
