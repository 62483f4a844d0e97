#pragma once

#include "engine/behaviour/PetState.h"

namespace pomi::engine {

// "crawl": upside down along the top edge, away from the wall it climbed.
class CrawlState final : public PetState {
public:
    void enter(PetContext& context, const Json& data) override;
    void update(PetContext& context, double stepMs) override;
    void onHitWall(PetContext& context, WallSide side) override;
};

}  // namespace pomi::engine
