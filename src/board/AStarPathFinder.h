#pragma once
#include <array>
#include <cstdint>
#include <limits>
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
    static constexpr float BLOCKED = -std::numeric_limits<float>::infinity();   // no way is cheaper
    static constexpr float UNREACHED = std::numeric_limits<float>::infinity();  // any way is cheaper
    static constexpr uint32_t FRAME = ~0u;  // the search mark of the frame of cells around the map: always seen
    // What a search keeps of a cell it reached, besides its cost.
    struct Node {
        int parent = -1;     // the cell we came from
        int depth = 0;       // steps from the start
        uint32_t entry = 0;  // the order number of its live open-list entry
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
    // Asks the map whether the cell is blocked, once per search: for its whole column where the map can tell one.
    void learn(int cell);
    // Learns every cell of column x from the column the map told.
    void learnColumn(int x);
    float estimate(int x, int y, int tx, int ty);
    [[gnu::always_inline]] void pushOpen(OpenEntry entry, float total);
    // The cell of the least live entry, taken out of the open list; -1 when none is left.
    [[gnu::always_inline]] int popOpen();
    OpenEntry popHeap();
    // Puts the entry into the heap's hole at that index, or above it.
    [[gnu::always_inline]] void siftUp(OpenEntry entry, std::size_t hole);
    [[gnu::always_inline]] OpenEntry popBucket();
    // Opens the free neighbours of the current cell and raises maxDepth to the depth of the cells opened.
    template <bool UniformCost, int StepCount>
    void expand(int current, int tx, int ty, int& maxDepth);
    AStarPath buildPath(int target) const;

    TileBasedMap& map;
    int maxSearchDistance;
    bool allowDiagMovement;
    std::unique_ptr<AStarHeuristic> heuristic;
    const ClosestHeuristic* closest;  // the default estimate, read from distances
    // For the default estimate: the straight-line length of each (column, row) offset, by |dx| * height + |dy|,
    // worked out the first time a search needs it (-1 until then), which spares a square root per opened cell.
    std::vector<float> distances;
    int width;
    int height;
    int stride;                   // cells per column, frame included
    // Per cell, apart so that a column's cells lie side by side: the last search that learnt the cell from the map
    // (FRAME on the frame), its cost from the start (BLOCKED or UNREACHED as learnt), and the rest.
    std::vector<uint32_t> seen;
    std::vector<float> costs;
    std::vector<Node> nodes;
    // The open list. In general a four-way heap, least first (half the levels of a binary one). Where every step
    // costs the same c and the default estimate runs on a 4-connected map, a cell's cost + estimate is at most
    // c + 1 above that of the cell it was opened from, which was the least open one (a step changes the
    // straight-line distance by 1 at most): there it is a ring of buckets instead, each a slice of cost + estimate
    // values and a short list searched for its least entry, cheaper than a heap. Both give the same order.
    bool useBuckets = false;
    std::vector<OpenEntry> open;
    static constexpr int BUCKETS = 64;  // a bit each in one word
    struct Slot {
        OpenEntry entry;
        int next;  // the next slot in the same bucket, or in the free list; -1 at the end
    };
    Slot& slotAt(int index) { return slots[static_cast<std::size_t>(index)]; }
    std::vector<Slot> slots;
    int freeSlots = -1;
    std::array<int, BUCKETS> buckets{};  // the first slot of each bucket, -1 when empty
    uint64_t filled = 0;                 // a bit per bucket holding a slot
    int64_t lowest = 0;                  // the number of the lowest bucket that may hold an entry
    float slicesPerCost = 0;             // buckets per unit of cost + estimate
    // The neighbour steps (column, row offsets) in the order they are tried, the column offset in the outer loop,
    // and the same steps as cell offsets.
    struct Step {
        int dx = 0;
        int dy = 0;
        int offset = 0;
    };
    std::array<Step, 8> steps;  // the first 4 without diagonal steps
    uint32_t search = 0;
    float uniformCost = 0;        // the map's cost of every step this search, or 0 when steps differ
    bool readColumns = false;     // whether the map told the start's column, so this search learns whole columns
    std::vector<uint8_t> column;  // a column's blocked cells as the map tells them
    uint32_t order = 0;
};
