#pragma once
#include <cmath>

#include "board/AStarHeuristic.h"

// Straight-line distance to the target; the path finder's default estimate.
class ClosestHeuristic final : public AStarHeuristic {
public:
    float getCost(const TileBasedMap&, int x, int y, int tx, int ty) const override { return Distance(tx - x, ty - y); }

    // The length of the offset (dx, dy); the same for every sign of either.
    static float Distance(int dx, int dy) {
        const float fx = static_cast<float>(dx);
        const float fy = static_cast<float>(dy);
        return std::sqrt(fx * fx + fy * fy);
    }
};
