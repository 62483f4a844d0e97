#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pomi::petimport {

// One picture of an action's animation, as an actions file gives it.
struct Pose {
    std::string image;       // path from the character's folder, as written ("/shime1.png")
    std::string imageRight;  // the right-facing picture, where the pack draws one
    std::optional<std::pair<int, int>> anchor;  // the picture's foot point, pixels
    int ticks = 1;                              // how long it shows, 1/25 s each
    // When not 0, `anchor` is given for square pictures of this edge and moves with a
    // picture of another size (the standard actions, written for 128 pixels).
    int anchorEdge = 0;
};

struct PoseAnimation {
    bool conditional = false;  // shown only when its condition holds
    std::vector<Pose> poses;
};

struct Action {
    std::vector<PoseAnimation> animations;
};

// The actions of an actions file that have pictures, by their English name.
using ActionTable = std::map<std::string, Action>;

}  // namespace pomi::petimport
