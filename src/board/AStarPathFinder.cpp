#include "board/AStarPathFinder.h"

#include <algorithm>
#include <bit>

#include "board/ClosestHeuristic.h"

namespace {

// The largest map side: cell coordinates are kept in 16 bits.
constexpr int MAX_SIDE = 32000;
// Searches counted in the marks' upper bits before the count starts again.
constexpr uint32_t MAX_SEARCH = (1u << 29) - 1;

// A float's bits as an unsigned number of the same order (negative values below positive ones).
uint32_t OrderedBits(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value + 0.0f);  // + 0 turns -0 into 0
    return (bits & 0x80000000u) != 0 ? ~bits : bits | 0x80000000u;
}

// Lowest cost + estimate first; among equals the one nearer the target, then the earlier one.
unsigned __int128 OpenEntryOf(float total, float heuristic, uint32_t order, int cell) {
    const uint64_t high = static_cast<uint64_t>(OrderedBits(total)) << 32 | OrderedBits(heuristic);
    const uint64_t low = static_cast<uint64_t>(order) << 32 | static_cast<uint32_t>(cell);
    return static_cast<unsigned __int128>(high) << 64 | low;
}

} // namespace

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement)
    : AStarPathFinder(map, maxSearchDistance, allowDiagMovement, std::make_unique<ClosestHeuristic>()) {}

AStarPathFinder::AStarPathFinder(TileBasedMap& map, int maxSearchDistance, bool allowDiagMovement,
                                 std::unique_ptr<AStarHeuristic> heuristic)
    : map(map), maxSearchDistance(maxSearchDistance), allowDiagMovement(allowDiagMovement),
      heuristic(std::move(heuristic)), closest(dynamic_cast<const ClosestHeuristic*>(this->heuristic.get())),
      width(std::clamp(map.getWidthInTiles(), 0, MAX_SIDE)), height(std::clamp(map.getHeightInTiles(), 0, MAX_SIDE)),
      stride(height + 2) {
    const std::size_t cells = static_cast<std::size_t>(width + 2) * static_cast<std::size_t>(stride);
    marks.assign(cells, OUTSIDE);
    nodes.resize(cells);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const auto cell = static_cast<std::size_t>(cellOf(x, y));
            marks[cell] = 0;
            nodes[cell].x = static_cast<int16_t>(x);
            nodes[cell].y = static_cast<int16_t>(y);
        }
    }
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && (allowDiagMovement || dx == 0 || dy == 0))
                steps.push_back({dx, dy, dx * stride + dy});
}

AStarPathFinder::State AStarPathFinder::stateOf(int cell) const {
    const uint32_t mark = marks[static_cast<std::size_t>(cell)];
    if (mark == OUTSIDE) return Blocked;
    return mark >> STATE_BITS == search ? static_cast<State>(mark & ((1u << STATE_BITS) - 1)) : Untouched;
}

inline float AStarPathFinder::estimate(int x, int y, int tx, int ty) const {
    return closest ? closest->getCost(map, x, y, tx, ty) : heuristic->getCost(map, x, y, tx, ty);
}

inline void AStarPathFinder::pushOpen(int cell, float total, float estimate) {
    setState(cell, Open);
    nodes[static_cast<std::size_t>(cell)].entry = order;
    const OpenEntry entry = OpenEntryOf(total, estimate, order++, cell);
    // Sift up: move greater parents (a parent has four children) down into the hole until the entry fits.
    std::size_t hole = open.size();
    open.push_back(entry);
    OpenEntry* heap = open.data();
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 4;
        if (!(entry < heap[parent])) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = entry;
}

int AStarPathFinder::popOpen() {
    while (!open.empty()) {
        const OpenEntry top = open.front();
        const OpenEntry last = open.back();
        open.pop_back();
        const std::size_t size = open.size();
        if (size > 0) {
            // Sift the hole left at the top down to a leaf along the lesser children, then put the last entry
            // there and sift it up (it usually belongs near the bottom).
            std::size_t hole = 0;
            for (std::size_t first = 1; first < size; first = 4 * hole + 1) {
                std::size_t child = first;
                const std::size_t end = std::min(first + 4, size);
                for (std::size_t other = first + 1; other < end; ++other)
                    if (open[other] < open[child]) child = other;
                open[hole] = open[child];
                hole = child;
            }
            while (hole > 0) {
                const std::size_t parent = (hole - 1) / 4;
                if (!(last < open[parent])) break;
                open[hole] = open[parent];
                hole = parent;
            }
            open[hole] = last;
        }
        const auto low = static_cast<uint64_t>(top);
        const int cell = static_cast<int>(static_cast<uint32_t>(low));
        if (stateOf(cell) == Open && nodes[static_cast<std::size_t>(cell)].entry == static_cast<uint32_t>(low >> 32))
            return cell;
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

    if (++search > MAX_SEARCH) {  // the count wrapped: make every cell read as untouched again
        for (uint32_t& mark : marks)
            if (mark != OUTSIDE) mark = 0;
        search = 1;
    }
    order = 0;
    open.clear();
    const int start = cellOf(sx, sy);
    const int target = cellOf(tx, ty);
    // The start: cost, estimate and depth 0, and never blocked. The target: no parent until one is found.
    Node& first = nodes[static_cast<std::size_t>(start)];
    first.cost = 0;
    first.depth = 0;
    first.parent = -1;
    nodes[static_cast<std::size_t>(target)].parent = -1;
    pushOpen(start, 0, 0);

    int maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        const int current = popOpen();
        if (current < 0 || current == target) break;
        setState(current, Closed);
        maxDepth = expand(current, tx, ty, maxDepth);
    }

    if (stateOf(target) == Untouched || nodes[static_cast<std::size_t>(target)].parent < 0) return std::nullopt;
    return buildPath(start, target);
}

int AStarPathFinder::expand(int current, int tx, int ty, int maxDepth) {
    // Locals, not members, across the map's calls: the compiler must reload members after every call.
    const Node& from = nodes[static_cast<std::size_t>(current)];
    const int cx = from.x;
    const int cy = from.y;
    const float fromCost = from.cost;
    const int depth = from.depth + 1;
    const uint32_t touched = search;
    uint32_t* const cellMarks = marks.data();
    Node* const cellNodes = nodes.data();
    for (const auto [dx, dy, offset] : steps) {
        const int cell = current + offset;
        const uint32_t mark = cellMarks[cell];
        if (mark == OUTSIDE) continue;
        const auto state = mark >> STATE_BITS == touched ? mark & ((1u << STATE_BITS) - 1) : Untouched;
        if (state == Blocked) continue;
        const int x = cx + dx;
        const int y = cy + dy;
        if (state == Untouched && map.blocked(x, y)) {
            cellMarks[cell] = touched << STATE_BITS | Blocked;
            continue;
        }
        const float nextCost = fromCost + map.getCost(cx, cy, x, y);
        Node& neighbour = cellNodes[cell];
        // A cell seen before is opened again only by a shorter way; its open-list entry turns stale.
        if (state != Untouched && !(neighbour.cost > nextCost)) continue;
        const float h = estimate(x, y, tx, ty);
        neighbour.cost = nextCost;
        neighbour.parent = current;
        neighbour.depth = depth;
        maxDepth = std::max(maxDepth, depth);
        pushOpen(cell, nextCost + h, h);
    }
    return maxDepth;
}

AStarPath AStarPathFinder::buildPath(int start, int target) const {
    std::vector<int> cells;
    for (int at = target; at >= 0 && at != start; at = nodes[static_cast<std::size_t>(at)].parent) cells.push_back(at);
    cells.push_back(start);
    AStarPath path;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        const Node& n = nodes[static_cast<std::size_t>(*it)];
        path.appendStep(n.x, n.y);
    }
    return path;
}
