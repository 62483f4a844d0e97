#pragma once

#include "engine2d/WallClock.h"

namespace pomi::engine2d {

// Milliseconds since the Unix epoch.
class SystemWallClock final : public WallClock {
public:
    double nowMs() const override;
};

}  // namespace pomi::engine2d
