#include "engine2d/SeededRandom.h"

namespace pomi::engine2d {

double SeededRandom::next() {
    // The top 53 bits make a double in [0, 1); the standard distributions are not the
    // same across library versions, this is.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

}  // namespace pomi::engine2d
