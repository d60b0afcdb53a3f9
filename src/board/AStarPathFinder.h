#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/AStarHeuristic.h"
#include "board/AStarPath.h"
#include "board/TileBasedMap.h"

class ClosestHeuristic;

// A* search over a TileBasedMap. The map must outlive the finder; its size is read once, by the constructor.
// A finder may serve many searches: each one starts from untouched nodes without clearing the whole grid, and asks
// the map about each cell at most once.
class AStarPathFinder {
public:
    AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement);
    AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement,
                    std::unique_ptr<AStarHeuristic> heuristic);

    // The cells from (sx, sy) to (tx, ty), both included; nothing when the target cannot be reached within the
    // search distance or either end lies outside the map. Start equal to target gives the one-cell path.
    std::optional<AStarPath> findPath(int sx, int sy, int tx, int ty);

private:
    // Where a cell stands in the current search.
    enum State : uint32_t { Untouched, Blocked, Open, Closed };
    static constexpr uint32_t STATE_BITS = 3;
    static constexpr uint32_t OUTSIDE = ~0u;  // the mark of the frame of cells around the map
    struct Node {
        float cost = 0;       // from the start
        int parent = -1;      // the cell we came from
        int depth = 0;        // steps from the start
        uint32_t entry = 0;   // the order number of its live open-list entry
        int16_t x = 0;
        int16_t y = 0;
    };
    // An entry of the open list: from the most significant bits down, cost + estimate, the estimate (nearer the
    // target first), the order of insertion, and the cell. The order is unique, so the cell never decides, and one
    // integer comparison orders two entries. An entry whose node has since been re-costed or closed is stale.
    using OpenEntry = unsigned __int128;

    // Cells are numbered by column, then row, over the map with a frame one cell wide, so a neighbour is one
    // addition away and the frame stops a step off the map.
    int cellOf(int x, int y) const { return (x + 1) * stride + y + 1; }
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    State stateOf(int cell) const;
    void setState(int cell, State state) { marks[static_cast<std::size_t>(cell)] = search << STATE_BITS | state; }
    float estimate(int x, int y, int tx, int ty) const;
    void pushOpen(int cell, float total, float estimate);
    int popOpen();
    // Opens the free neighbours of the current cell; returns the greatest depth reached so far.
    int expand(int current, int tx, int ty, int maxDepth);
    AStarPath buildPath(int start, int target) const;

    TileBasedMap& map;
    int maxSearchDistance;
    bool allowDiagMovement;
    std::unique_ptr<AStarHeuristic> heuristic;
    const ClosestHeuristic* closest;  // the default estimate, computed inline
    int width;
    int height;
    int stride;                   // cells per column, frame included
    std::vector<uint32_t> marks;  // per cell: the search that last touched it and its state then, or OUTSIDE
    std::vector<Node> nodes;      // per cell
    std::vector<OpenEntry> open;  // a four-way heap, least first: half the levels of a binary one
    // The neighbour steps (column, row offsets) in the order they are tried, the column offset in the outer loop,
    // and the same steps as cell offsets.
    std::vector<std::array<int, 3>> steps;
    uint32_t search = 0;
    uint32_t order = 0;
};
