#pragma once

class TileBasedMap;

// The estimate of the remaining cost from a cell to the target of a path search.
class AStarHeuristic {
public:
    virtual ~AStarHeuristic() = default;
    virtual float getCost(const TileBasedMap& map, int x, int y, int tx, int ty) const = 0;
};
