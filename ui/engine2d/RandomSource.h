#pragma once

namespace pomi::engine2d {

// Chance for the scene: a fresh uniform number in [0, 1) per call.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

}  // namespace pomi::engine2d
