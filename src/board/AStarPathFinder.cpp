#include "board/AStarPathFinder.h"

#include <algorithm>

#include "board/ClosestHeuristic.h"

namespace {

// Heap order: lowest total first; among equals the one nearer the target, then the earlier one.
bool Later(const auto& a, const auto& b) {
    if (a.total != b.total) return a.total > b.total;
    if (a.heuristic != b.heuristic) return a.heuristic > b.heuristic;
    return a.order > b.order;
}

} // namespace

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement)
    : AStarPathFinder(map, maxSearchDistance, allowDiagMovement, std::make_unique<ClosestHeuristic>()) {}

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement,
                                 std::unique_ptr<AStarHeuristic> heuristic)
    : map(map), maxSearchDistance(maxSearchDistance), allowDiagMovement(allowDiagMovement),
      heuristic(std::move(heuristic)), width(std::max(0, map.getWidthInTiles())),
      height(std::max(0, map.getHeightInTiles())) {
    nodes.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            nodes[static_cast<std::size_t>(indexOf(x, y))].x = x;
            nodes[static_cast<std::size_t>(indexOf(x, y))].y = y;
        }
    }
}

bool AStarPathFinder::inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }

AStarPathFinder::Node& AStarPathFinder::node(int x, int y) {
    Node& n = nodes[static_cast<std::size_t>(indexOf(x, y))];
    if (n.search != search) {  // first touch in this search: forget what an earlier search left
        n.search = search;
        n.cost = 0;
        n.heuristic = 0;
        n.depth = 0;
        n.parent = -1;
        n.isOpen = false;
        n.isClosed = false;
    }
    return n;
}

void AStarPathFinder::pushOpen(int index) {
    Node& n = nodes[static_cast<std::size_t>(index)];
    n.isOpen = true;
    open.push_back({n.cost + n.heuristic, n.heuristic, order++, index});
    std::push_heap(open.begin(), open.end(), [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); });
}

int AStarPathFinder::popOpen() {
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), [](const OpenEntry& a, const OpenEntry& b) { return Later(a, b); });
        const OpenEntry entry = open.back();
        open.pop_back();
        const Node& n = nodes[static_cast<std::size_t>(entry.node)];
        if (n.isOpen && entry.total == n.cost + n.heuristic) return entry.node;
    }
    return -1;
}

std::optional<AStarPath> AStarPathFinder::findPath(int sx, int sy, int tx, int ty) {
    map.setTarget(tx, ty);
    if (!inside(sx, sy) || !inside(tx, ty) || map.blocked(tx, ty)) return std::nullopt;
    if (sx == tx && sy == ty) {
        AStarPath path;
        path.appendStep(sx, sy);
        return path;
    }

    ++search;
    order = 0;
    open.clear();
    const int start = indexOf(sx, sy);
    const int target = indexOf(tx, ty);
    node(sx, sy);
    node(tx, ty);
    pushOpen(start);

    int maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        const int current = popOpen();
        if (current < 0 || current == target) break;
        Node& n = nodes[static_cast<std::size_t>(current)];
        n.isOpen = false;
        n.isClosed = true;
        expand(current, sx, sy, tx, ty, maxDepth);
    }

    if (nodes[static_cast<std::size_t>(target)].parent < 0) return std::nullopt;
    return buildPath(sx, sy, target);
}

void AStarPathFinder::expand(int current, int sx, int sy, int tx, int ty, int& maxDepth) {
    const int cx = nodes[static_cast<std::size_t>(current)].x;
    const int cy = nodes[static_cast<std::size_t>(current)].y;
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) continue;
            if (dx != 0 && dy != 0 && !allowDiagMovement) continue;
            const int x = cx + dx;
            const int y = cy + dy;
            if (!inside(x, y) || ((x != sx || y != sy) && map.blocked(x, y))) continue;

            const Node& from = nodes[static_cast<std::size_t>(current)];
            const float nextCost = from.cost + map.getCost(cx, cy, x, y);
            Node& neighbour = node(x, y);
            if ((neighbour.isOpen || neighbour.isClosed) && neighbour.cost > nextCost) {
                neighbour.isOpen = false;  // its heap entry turns stale
                neighbour.isClosed = false;
            }
            if (neighbour.isOpen || neighbour.isClosed) continue;
            neighbour.cost = nextCost;
            neighbour.heuristic = heuristic->getCost(map, x, y, tx, ty);
            neighbour.parent = current;
            neighbour.depth = from.depth + 1;
            maxDepth = std::max(maxDepth, neighbour.depth);
            pushOpen(indexOf(x, y));
        }
    }
}

AStarPath AStarPathFinder::buildPath(int sx, int sy, int target) const {
    AStarPath path;
    const int start = indexOf(sx, sy);
    for (int at = target; at >= 0 && at != start; at = nodes[static_cast<std::size_t>(at)].parent) {
        path.prependStep(nodes[static_cast<std::size_t>(at)].x, nodes[static_cast<std::size_t>(at)].y);
    }
    path.prependStep(sx, sy);
    return path;
}
