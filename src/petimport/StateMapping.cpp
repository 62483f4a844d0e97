/*
 * Turns a pack's actions into Pomi's state plans, falling back action by action to the standard
 * table. Every lookup goes through Sources, which picks an action's resting animation and accepts
 * it only when all its pictures exist; plan() then turns the poses' ticks into repeated frames.
 * mapStates first adds the states that have an action of their own, then those composed from
 * several, and last checks that the collected plans let the pet walk and rest.
 */
#include "petimport/StateMapping.h"

#include <optional>

#include "petimport/FrameTiming.h"
#include "petimport/StandardActions.h"

namespace pomi::petimport {

namespace {

using Poses = std::vector<Pose>;
using HasPicture = std::function<bool(const std::string&)>;

// The animation an action plays when nothing special holds: the first without a
// condition, else the middle one (for the pinched swing, the one at rest).
const PoseAnimation* restingAnimation(const Action& action) {
    for (const PoseAnimation& animation : action.animations) {
        if (!animation.conditional && !animation.poses.empty())
            return &animation;
    }
    if (action.animations.empty())
        return nullptr;
    // Size / 2 rounds down: seven animations give index 3, the exact middle, while two give index
    // 1, the later one.
    const PoseAnimation& middle = action.animations[action.animations.size() / 2];
    return middle.poses.empty() ? nullptr : &middle;
}

bool allPresent(const Poses& poses, const HasPicture& hasPicture) {
    for (const Pose& pose : poses) {
        if (!hasPicture(pose.image))
            return false;
    }
    return true;
}

// Keeps references only, so the table and the picture check must outlive it.
class Sources {
public:
    Sources(const ActionTable& own, const HasPicture& hasPicture)
        : m_own(own), m_hasPicture(hasPicture) {}

    // The poses of the named action, the pack's own first; none when neither has them all.
    std::optional<Poses> poses(const std::string& name) const {
        for (const ActionTable* table : {&m_own, &standardActions()}) {
            const auto it = table->find(name);
            if (it == table->end())
                continue;
            const PoseAnimation* animation = restingAnimation(it->second);
            // All or nothing: one absent picture rejects the whole animation and the search moves
            // on to the standard table, so poses from the two tables never mix within an action.
            if (animation && allPresent(animation->poses, m_hasPicture))
                return animation->poses;
        }
        return std::nullopt;
    }

    std::optional<Pose> firstPose(const std::string& name) const {
        const std::optional<Poses> all = poses(name);
        if (!all)
            return std::nullopt;
        // front() needs no check for emptiness, since restingAnimation never returns an animation
        // without poses.
        return all->front();
    }

private:
    const ActionTable& m_own;
    const HasPicture& m_hasPicture;
};

Pose lasting(Pose pose, int ticks) {
    pose.ticks = ticks;
    return pose;
}

StatePlan plan(std::string state, const Poses& poses, Surface surface) {
    std::vector<int> ticks;
    for (const Pose& pose : poses)
        ticks.push_back(pose.ticks);
    const FrameTiming timing = frameTiming(ticks);
    StatePlan made{std::move(state), {}, timing.frameRate};
    for (std::size_t i = 0; i < poses.size(); ++i) {
        // The pose at index i takes its count from repeats[i]: with repeats of 2 and 1, poses A
        // and B become the frames A, A, B.
        for (int k = 0; k < timing.repeats[i]; ++k)
            made.frames.push_back({poses[i], surface});
    }
    return made;
}

}  // namespace

Result<std::vector<StatePlan>> mapStates(const ActionTable& own, const HasPicture& hasPicture) {
    const Sources sources(own, hasPicture);
    std::vector<StatePlan> plans;
    const auto direct = [&](const char* state, const char* action, Surface surface) {
        // An action found in neither table just leaves its state out; only the checks at the end
        // make the mapping fail.
        if (const std::optional<Poses> poses = sources.poses(action))
            plans.push_back(plan(state, *poses, surface));
    };
    direct("stand", "Stand", Surface::floor);
    direct("walk", "Walk", Surface::floor);
    direct("sit", "Sit", Surface::floor);
    direct("sleep", "Sprawl", Surface::floor);
    direct("fall", "Falling", Surface::floor);
    direct("jump", "Jumping", Surface::floor);
    direct("drag", "Pinched", Surface::floor);
    direct("climb", "ClimbWall", Surface::wall);
    direct("crawl", "ClimbCeiling", Surface::ceiling);

    const std::optional<Pose> stand = sources.firstPose("Stand");
    const std::optional<Pose> sit = sources.firstPose("Sit");
    const std::optional<Pose> sprawl = sources.firstPose("Sprawl");
    // The standard action is tried too before this falls back to the single sitting picture, so a
    // pack without its own look-up can still get the animated greeting.
    if (const std::optional<Poses> lookUp = sources.poses("SitAndLookUp")) {
        plans.push_back(plan("greet", *lookUp, Surface::floor));
    } else if (sit) {
        plans.push_back(plan("greet", {*sit}, Surface::floor));
    }
    if (const std::optional<Poses> headRoll = sources.poses("SitAndSpinHeadAction")) {
        plans.push_back(plan("petting", *headRoll, Surface::floor));
    } else if (sit) {
        plans.push_back(plan("petting", {*sit}, Surface::floor));
    }
    // These play once and end on the state that follows them.
    if (stand && sit)
        plans.push_back(
            plan("walk-to-sit", {lasting(*stand, 20), lasting(*sit, 5)}, Surface::floor));
    if (stand && sprawl) {
        // The bounce is played backwards between standing and lying. With two bounce poses this
        // lasts 4 + 4 + 4 + 8 = 20 ticks; without any, standing cuts straight to lying.
        Poses flop{lasting(*stand, 4)};
        if (const std::optional<Poses> bounce = sources.poses("Bouncing")) {
            for (auto it = bounce->rbegin(); it != bounce->rend(); ++it)
                flop.push_back(lasting(*it, 4));
        }
        flop.push_back(lasting(*sprawl, 8));
        plans.push_back(plan("walk_to_sleep", flop, Surface::floor));
    }

    const auto has = [&](const char* state) {
        for (const StatePlan& made : plans) {
            if (made.state == state)
                return true;
        }
        return false;
    };
    // Looks at the finished plans, so it must come after all of them are added. Walking is
    // required, while either standing or sitting is enough for resting.
    if (!has("walk"))
        return Result<std::vector<StatePlan>>::failure("it has no walking pictures");
    if (!has("stand") && !has("sit"))
        return Result<std::vector<StatePlan>>::failure("it has no standing or sitting pictures");
    return plans;
}

}  // namespace pomi::petimport
