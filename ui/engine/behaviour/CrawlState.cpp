#include "engine/behaviour/CrawlState.h"

namespace pomi::engine {

namespace {

constexpr double CRAWL_LET_GO_CHANCE = 0.0008;  // per behaviour tick
// The upward part presses the pet against the top edge, where the bounds rule holds it.
constexpr double PRESS_UP_SHARE = 0.5;

}  // namespace

void CrawlState::enter(PetContext& context, const Json& data) {
    const bool fromRight = wallSide(data, "fromWall") == WallSide::Right;
    playAnim(context, StateName::Crawl);
    setGravity(context, false);
    const double speed = context.moveVelocity;
    context.pet.direction = fromRight ? Direction::UPSIDELEFT : Direction::UPSIDERIGHT;
    setVelocity(context, fromRight ? -speed : speed, -speed * PRESS_UP_SHARE);
    faceLeft(context, fromRight);
}

void CrawlState::update(PetContext& context, double) {
    if (context.random.next() < CRAWL_LET_GO_CHANCE)
        context.fsm.transition(StateName::Jump);
}

void CrawlState::onHitWall(PetContext& context, WallSide side) {
    if (side == WallSide::Top)
        return;
    if (hasState(context, StateName::Climb)) {
        context.fsm.transition(StateName::Climb, wallData("wall", side));
    } else {
        context.fsm.transition(StateName::Jump);
    }
}

}  // namespace pomi::engine
