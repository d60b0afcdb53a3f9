#include "board/AStarPathFinder.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "board/ClosestHeuristic.h"

namespace {

// The largest map side: cell coordinates are kept in 16 bits.
constexpr int MAX_SIDE = 32000;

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

int CellOf(unsigned __int128 entry) { return static_cast<int>(static_cast<uint32_t>(entry)); }
uint32_t OrderOf(unsigned __int128 entry) { return static_cast<uint32_t>(static_cast<uint64_t>(entry) >> 32); }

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
    seen.assign(cells, FRAME);  // the frame: blocked in every search
    costs.assign(cells, BLOCKED);
    nodes.resize(cells);
    column.resize(static_cast<std::size_t>(height));
    if (closest) distances.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), -1);
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            const auto cell = static_cast<std::size_t>(cellOf(x, y));
            seen[cell] = 0;
            Node& node = nodes[cell];
            node.x = static_cast<int16_t>(x);
            node.y = static_cast<int16_t>(y);
        }
    }
    std::size_t count = 0;  // 4, or 8 with diagonal steps
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if ((dx != 0 || dy != 0) && (allowDiagMovement || dx == 0 || dy == 0))
                steps[count++] = {dx, dy, dx * stride + dy};
}

inline float AStarPathFinder::estimate(int x, int y, int tx, int ty) {
    if (!closest) return heuristic->getCost(map, x, y, tx, ty);
    const int dx = std::abs(tx - x);
    const int dy = std::abs(ty - y);
    float& known = distances[static_cast<std::size_t>(dx * height + dy)];
    if (known < 0) known = ClosestHeuristic::Distance(dx, dy);
    return known;
}

inline void AStarPathFinder::pushOpen(OpenEntry entry, float total) {
    if (useBuckets) {
        // Into an empty ring anywhere; an entry a rounding error below the lowest bucket goes into it, as a bucket
        // is searched by whole keys.
        int64_t number = static_cast<int64_t>(total * slicesPerCost);
        if (filled == 0) lowest = number;
        number = std::max(lowest, number);
        const int bucket = static_cast<int>(number & (BUCKETS - 1));
        int slot = freeSlots;
        if (slot >= 0) {
            freeSlots = slotAt(slot).next;
            slotAt(slot) = {entry, buckets[static_cast<std::size_t>(bucket)]};
        } else {
            slot = static_cast<int>(slots.size());
            slots.push_back({entry, buckets[static_cast<std::size_t>(bucket)]});
        }
        buckets[static_cast<std::size_t>(bucket)] = slot;
        filled |= uint64_t{1} << bucket;
        return;
    }
    open.push_back(entry);
    siftUp(entry, open.size() - 1);
}

inline void AStarPathFinder::siftUp(OpenEntry entry, std::size_t hole) {
    // Move greater parents (a parent has four children) down into the hole until the entry fits.
    OpenEntry* const heap = open.data();
    while (hole > 0) {
        const std::size_t parent = (hole - 1) / 4;
        if (!(entry < heap[parent])) break;
        heap[hole] = heap[parent];
        hole = parent;
    }
    heap[hole] = entry;
}

inline AStarPathFinder::OpenEntry AStarPathFinder::popBucket() {
    // The lowest filled bucket, counted round the ring from the lowest that may be filled.
    const int shift = static_cast<int>(lowest & (BUCKETS - 1));
    lowest += std::countr_zero(std::rotr(filled, shift));
    const int bucket = static_cast<int>(lowest & (BUCKETS - 1));
    // Its least entry, found along the bucket's list, and the link that points at it.
    int* leastLink = &buckets[static_cast<std::size_t>(bucket)];
    for (int* link = &slotAt(*leastLink).next; *link >= 0; link = &slotAt(*link).next)
        if (slotAt(*link).entry < slotAt(*leastLink).entry) leastLink = link;
    const OpenEntry least = slotAt(*leastLink).entry;
    const int slot = *leastLink;
    *leastLink = slotAt(slot).next;
    slotAt(slot).next = freeSlots;
    freeSlots = slot;
    if (buckets[static_cast<std::size_t>(bucket)] < 0) filled &= ~(uint64_t{1} << bucket);
    return least;
}

inline int AStarPathFinder::popOpen() {
    for (;;) {
        if (useBuckets ? filled == 0 : open.empty()) return -1;
        const OpenEntry top = useBuckets ? popBucket() : popHeap();
        // Every push numbers its entry anew, so only a cell's latest entry is live.
        const int cell = CellOf(top);
        if (nodes[static_cast<std::size_t>(cell)].entry == OrderOf(top)) return cell;
    }
}

AStarPathFinder::OpenEntry AStarPathFinder::popHeap() {
    const OpenEntry top = open.front();
    const OpenEntry last = open.back();
    open.pop_back();
    const std::size_t size = open.size();
    if (size == 0) return top;
    // Sift the hole left at the top down to a leaf along the lesser children, then put the last entry there and
    // sift it up (it usually belongs near the bottom). No early stop on the way down: the processor runs the
    // levels without guessing where they end.
    OpenEntry* const heap = open.data();
    std::size_t hole = 0;
    for (std::size_t first = 1; first < size; first = 4 * hole + 1) {
        std::size_t child = first;
        const std::size_t end = std::min(first + 4, size);
        for (std::size_t other = first + 1; other < end; ++other)
            if (heap[other] < heap[child]) child = other;
        heap[hole] = heap[child];
        hole = child;
    }
    siftUp(last, hole);
    return top;
}

std::optional<AStarPath> AStarPathFinder::findPath(int sx, int sy, int tx, int ty) {
    map.setTarget(tx, ty);
    if (!inside(sx, sy) || !inside(tx, ty) || map.blocked(tx, ty)) return std::nullopt;
    if (sx == tx && sy == ty) {
        AStarPath path;
        path.appendStep(sx, sy);
        return path;
    }

    if (++search == FRAME) {  // the count wrapped: make every cell read as unseen again
        for (uint32_t& mark : seen)
            if (mark != FRAME) mark = 0;
        search = 1;
    }
    uniformCost = map.uniformStepCost().value_or(0);
    order = 0;
    open.clear();
    useBuckets = uniformCost > 0 && std::isfinite(uniformCost) && closest && !allowDiagMovement;
    if (useBuckets) {
        slots.clear();
        freeSlots = -1;
        buckets.fill(-1);
        filled = 0;
        lowest = 0;
        // As fine as the ring allows: an entry's bucket lies at most (c + 1) * slicesPerCost + 2 past the lowest
        // (a rounding error past the bound included).
        slicesPerCost = (BUCKETS - 4) / (uniformCost + 1);
    }
    const int start = cellOf(sx, sy);
    const int target = cellOf(tx, ty);
    // The start: cost and depth 0, and never asked whether blocked; its column is learnt first, so that no later
    // column overwrites it, and tells whether the map tells columns. The target: no parent until one is found.
    readColumns = map.blockedColumn(sx, column);
    if (readColumns) learnColumn(sx);
    seen[static_cast<std::size_t>(start)] = search;
    costs[static_cast<std::size_t>(start)] = 0;
    Node& first = nodes[static_cast<std::size_t>(start)];
    first.depth = 0;
    first.parent = -1;
    nodes[static_cast<std::size_t>(target)].parent = -1;

    first.entry = order;
    pushOpen(OpenEntryOf(0, 0, order++, start), 0);

    // The step count as a constant lets the compiler unroll the loop over the neighbours.
    void (AStarPathFinder::*const expandCell)(int, int, int, int&) =
        uniformCost != 0 ? (allowDiagMovement ? &AStarPathFinder::expand<true, 8> : &AStarPathFinder::expand<true, 4>)
                         : (allowDiagMovement ? &AStarPathFinder::expand<false, 8> : &AStarPathFinder::expand<false, 4>);
    int maxDepth = 0;
    while (maxDepth < maxSearchDistance) {
        const int current = popOpen();
        if (current < 0 || current == target) break;
        (this->*expandCell)(current, tx, ty, maxDepth);
    }

    if (nodes[static_cast<std::size_t>(target)].parent < 0) return std::nullopt;
    return buildPath(target);
}

template <bool UniformCost, int StepCount>
void AStarPathFinder::expand(int current, int tx, int ty, int& maxDepth) {
    // Locals, not members, across the map's calls and the stores below: the compiler must reload members after
    // every call and every store of their type.
    const Node& from = nodes[static_cast<std::size_t>(current)];
    const int cx = from.x;
    const int cy = from.y;
    const float fromCost = costs[static_cast<std::size_t>(current)];
    const int depth = from.depth + 1;
    const uint32_t touched = search;
    const float uniform = uniformCost;
    uint32_t* const cellSeen = seen.data();
    float* const cellCosts = costs.data();
    Node* const cellNodes = nodes.data();
    uint32_t number = order;
    const bool columns = readColumns;
#pragma GCC unroll 8
    for (int i = 0; i < StepCount; ++i) {
        const Step& s = steps[static_cast<std::size_t>(i)];
        const int cell = current + s.offset;
        // A column is learnt whole, so a step along the current cell's column finds its cell learnt.
        if ((s.dx != 0 || !columns) && cellSeen[cell] < touched) learn(cell);
        float& cost = cellCosts[cell];
        const int x = cx + s.dx;
        const int y = cy + s.dy;
        float step = uniform;
        if constexpr (!UniformCost) {
            if (cost == BLOCKED) continue;
            step = map.getCost(cx, cy, x, y);
        }
        const float nextCost = fromCost + step;
        // Blocked cells cost minus infinity and unreached ones plus infinity; a cell reached before is opened
        // again only by a shorter way, and its open-list entry turns stale.
        if (!(nextCost < cost)) continue;
        const float h = estimate(x, y, tx, ty);
        cost = nextCost;
        Node& neighbour = cellNodes[cell];
        neighbour.parent = current;
        neighbour.depth = depth;
        neighbour.entry = number;
        pushOpen(OpenEntryOf(nextCost + h, h, number++, cell), nextCost + h);
    }
    if (number != order) maxDepth = std::max(maxDepth, depth);
    order = number;
}

void AStarPathFinder::learn(int cell) {
    const Node& node = nodes[static_cast<std::size_t>(cell)];
    if (readColumns) {
        if (!map.blockedColumn(node.x, column)) {  // a map that stops telling columns is asked cell by cell
            for (int y = 0; y < height; ++y) column[static_cast<std::size_t>(y)] = map.blocked(node.x, y);
        }
        learnColumn(node.x);
        return;
    }
    seen[static_cast<std::size_t>(cell)] = search;
    costs[static_cast<std::size_t>(cell)] = map.blocked(node.x, node.y) ? BLOCKED : UNREACHED;
}

void AStarPathFinder::learnColumn(int x) {
    const auto top = static_cast<std::size_t>(cellOf(x, 0));
    uint32_t* const columnSeen = seen.data() + top;
    float* const columnCosts = costs.data() + top;
    // No cell of the column is seen yet: cells are learnt a column at a time, and the start after its column.
    // The cost is looked up, not chosen by a branch the processor would guess wrong on every blocked cell.
    static constexpr float LEARNT[2] = {UNREACHED, BLOCKED};
    std::fill_n(columnSeen, column.size(), search);
    std::transform(column.begin(), column.end(), columnCosts, [](uint8_t blocked) { return LEARNT[blocked != 0]; });
}

AStarPath AStarPathFinder::buildPath(int target) const {
    // Counted first, then laid out back to front in one allocation. (A cell's depth may not match the way
    // behind it: a cell re-costed after opening its neighbours leaves them their older depth.)
    std::size_t length = 0;
    for (int at = target; at >= 0; at = nodes[static_cast<std::size_t>(at)].parent) ++length;
    std::vector<AStarPath::Step> steps(length);
    int at = target;
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        const Node& n = nodes[static_cast<std::size_t>(at)];
        *it = {n.x, n.y};
        at = n.parent;
    }
    return AStarPath(std::move(steps));
}
