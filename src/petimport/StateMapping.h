#pragma once

#include <functional>
#include <string>
#include <vector>

#include "petimport/ActionTable.h"
#include "result/Result.h"

namespace pomi::petimport {

// What a picture clings to, which decides where its foot point goes in Pomi's frame: the
// floor (bottom centre), a wall (Pomi climbs a wall on its right) or the ceiling (top).
enum class Surface { floor, wall, ceiling };

struct StatePose {
    Pose pose;
    Surface surface = Surface::floor;
};

// One of Pomi's states as an imported pet plays it: its pictures in order, each repeated
// for as long as it shows, at `frameRate`.
struct StatePlan {
    std::string state;
    std::vector<StatePose> frames;
    double frameRate = 0;
};

// Pomi's states from a pack's actions. Each state takes the action that plays it in the
// pack (`own`), else the standard one; an action whose pictures the character lacks
// (`hasPicture`) is passed over. States the packs have no action for are made from the
// nearest ones: greeting looks up from sitting, being stroked rolls the head, settling down
// cuts from standing to sitting, and lying down to sleep stumbles to the floor. Fails when
// the pet could not walk or rest.
Result<std::vector<StatePlan>> mapStates(const ActionTable& own,
                                         const std::function<bool(const std::string&)>& hasPicture);

}  // namespace pomi::petimport
