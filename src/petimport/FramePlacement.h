#pragma once

#include <optional>
#include <utility>

#include "petimport/RgbaPicture.h"
#include "petimport/StateMapping.h"

namespace pomi::petimport {

// A pack's picture as one of Pomi's frames, of the same size: mirrored when `mirror` (pack
// pictures face left, Pomi's frames right) and moved so that its foot point (`anchor`, in
// the unmirrored picture; bottom centre when not given) sits where Pomi expects it for the
// surface: the bottom centre on the floor, the right edge's foot on a wall, the top centre
// on the ceiling. What is moved out of the frame is cut off.
RgbaPicture placeFrame(const RgbaPicture& source, std::optional<std::pair<int, int>> anchor,
                       bool mirror, Surface surface);

}  // namespace pomi::petimport
