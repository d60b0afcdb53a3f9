#pragma once
#include <cstdlib>

#include "board/AStarHeuristic.h"

// Steps along the grid axes times the cheapest step cost.
class ManhattanHeuristic : public AStarHeuristic {
public:
    explicit ManhattanHeuristic(int minimumCost) : minimumCost(minimumCost) {}

    float getCost(const TileBasedMap&, int x, int y, int tx, int ty) const override {
        return static_cast<float>(minimumCost * (std::abs(x - tx) + std::abs(y - ty)));
    }

private:
    int minimumCost;
};
