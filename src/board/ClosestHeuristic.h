#pragma once
#include <cmath>

#include "board/AStarHeuristic.h"

// Straight-line distance to the target; the path finder's default estimate.
class ClosestHeuristic final : public AStarHeuristic {
public:
    float getCost(const TileBasedMap&, int x, int y, int tx, int ty) const override {
        const float dx = static_cast<float>(tx - x);
        const float dy = static_cast<float>(ty - y);
        return std::sqrt(dx * dx + dy * dy);
    }
};
