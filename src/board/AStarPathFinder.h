#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/AStarHeuristic.h"
#include "board/AStarPath.h"
#include "board/TileBasedMap.h"

// A* search over a TileBasedMap. The map must outlive the finder; its size is read once, by the constructor.
class AStarPathFinder {
public:
    AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement);
    AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement,
                    std::unique_ptr<AStarHeuristic> heuristic);

    // The cells from (sx, sy) to (tx, ty), both included; nothing when the target cannot be reached within the
    // search distance or either end lies outside the map. Start equal to target gives the one-cell path.
    std::optional<AStarPath> findPath(int sx, int sy, int tx, int ty);

private:
    struct Node {
        int x = 0;
        int y = 0;
        float cost = 0;       // from the start
        float heuristic = 0;  // estimate to the target
        int depth = 0;        // steps from the start
        int parent = -1;      // index of the node we came from
        uint32_t search = 0;  // the search that last touched the node; older values read as untouched
        bool isOpen = false;
        bool isClosed = false;
    };
    // An entry of the open list; an entry whose node has since been re-costed or closed is stale and skipped.
    struct OpenEntry {
        float total;
        float heuristic;
        uint32_t order;
        int node;
    };

    bool inside(int x, int y) const;
    int indexOf(int x, int y) const { return x * height + y; }
    Node& node(int x, int y);
    void pushOpen(int index);
    int popOpen();
    void expand(int current, int sx, int sy, int tx, int ty, int& maxDepth);
    AStarPath buildPath(int sx, int sy, int target) const;

    TileBasedMap& map;
    int maxSearchDistance;
    bool allowDiagMovement;
    std::unique_ptr<AStarHeuristic> heuristic;
    int width;
    int height;
    std::vector<Node> nodes;  // one per cell, indexed by column, then row
    std::vector<OpenEntry> open;  // a binary heap, lowest cost + estimate first
    uint32_t search = 0;
    uint32_t order = 0;
};
