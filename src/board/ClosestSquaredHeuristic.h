#pragma once
#include "board/AStarHeuristic.h"

// Squared straight-line distance: cheaper, but overestimates, so paths may come out longer than the shortest.
class ClosestSquaredHeuristic : public AStarHeuristic {
public:
    float getCost(const TileBasedMap&, int x, int y, int tx, int ty) const override {
        const float dx = static_cast<float>(tx - x);
        const float dy = static_cast<float>(ty - y);
        return dx * dx + dy * dy;
    }
};
