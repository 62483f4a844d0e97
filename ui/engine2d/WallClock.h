#pragma once

namespace pomi::engine2d {

// The time of day for the few rules that go by the wall clock, in milliseconds.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual double nowMs() const = 0;
};

}  // namespace pomi::engine2d
