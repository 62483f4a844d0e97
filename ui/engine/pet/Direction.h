#pragma once

namespace pomi::engine {

// A pet's heading. Only walking reads it, to keep going the same way.
enum class Direction { UP, DOWN, LEFT, RIGHT, UPSIDELEFT, UPSIDERIGHT, UNKNOWN };

}  // namespace pomi::engine
