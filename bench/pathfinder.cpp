// Paths per second of the A* path finder. The peer grid is one 48 x 40 grid (4-connected, unit cost) with
// W x H / 5 obstacle picks from std::mt19937(1), searched from corner (0,0) to (47,39) and between 64 open-cell
// pairs drawn from std::mt19937(2). When libtcod is installed (Debian's libtcod-dev), its A* runs on the same grid
// and pairs in the same program, and SideBySide alternates the two in rounds and reports the median of the
// per-round ratios (ours / libtcod's paths per second), which holds up better than two separate figures on a busy
// machine. A last benchmark runs the board's own map (AStarLevel) over a level-sized board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"

#ifdef DEEPWARD_HAS_LIBTCOD
#include <libtcod/fov.hpp>
#include <libtcod/path.hpp>
#endif

namespace {

constexpr int kWidth = 48;
constexpr int kHeight = 40;

struct Pair {
    int sx, sy, tx, ty;
};

// The peer grid: cells blocked by W x H / 5 picks of (column, row), the two corners kept open.
struct PeerGrid {
    std::vector<bool> blocked = std::vector<bool>(kWidth * kHeight, false);
    std::vector<Pair> pairs;
    int blockedCount = 0;

    PeerGrid() {
        std::mt19937 picks(1);
        std::uniform_int_distribution<int> column(0, kWidth - 1), row(0, kHeight - 1);
        for (int i = 0; i < kWidth * kHeight / 5; ++i) {
            const int x = column(picks);
            const int y = row(picks);
            blocked[static_cast<std::size_t>(x * kHeight + y)] = true;
        }
        blocked[0] = false;
        blocked[static_cast<std::size_t>(kWidth * kHeight - 1)] = false;
        blockedCount = static_cast<int>(std::count(blocked.begin(), blocked.end(), true));
        pairs.push_back({0, 0, kWidth - 1, kHeight - 1});
        std::mt19937 ends(2);
        const auto openCell = [&] {
            for (;;) {
                const int x = column(ends);
                const int y = row(ends);
                if (!IsBlocked(x, y)) return std::pair{x, y};
            }
        };
        for (int i = 0; i < 64; ++i) {
            const auto [sx, sy] = openCell();
            const auto [tx, ty] = openCell();
            pairs.push_back({sx, sy, tx, ty});
        }
    }
    bool IsBlocked(int x, int y) const { return blocked[static_cast<std::size_t>(x * kHeight + y)]; }
};

const PeerGrid& Grid() {
    static const PeerGrid grid;
    return grid;
}

class PeerMap : public TileBasedMap {
public:
    int getWidthInTiles() const override { return kWidth; }
    int getHeightInTiles() const override { return kHeight; }
    bool blocked(int x, int y) const override { return grid.IsBlocked(x, y); }
    float getCost(int, int, int, int) const override { return 1; }
    std::optional<float> uniformStepCost() const override { return 1; }
    bool blockedColumn(int x, std::span<uint8_t> blocked) const override {
        std::copy_n(cells.begin() + x * kHeight, kHeight, blocked.begin());
        return true;
    }
    void setTarget(int, int) override {}

private:
    const PeerGrid& grid = Grid();
    // The grid's cells as bytes, column by column, as the map tells a column (libtcod's map keeps its own copy too).
    std::vector<uint8_t> cells = std::vector<uint8_t>(grid.blocked.begin(), grid.blocked.end());
};

// Every pair once with our finder; the sum of the path lengths in steps (cells after the start), -1 per miss.
long OursAllPairs(AStarPathFinder& finder) {
    long steps = 0;
    for (const Pair& p : Grid().pairs) {
        const auto path = finder.findPath(p.sx, p.sy, p.tx, p.ty);
        steps += path ? path->getLength() - 1 : -1;
    }
    return steps;
}

void SetPathsCounter(benchmark::State& state) {
    state.counters["paths/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * static_cast<long>(Grid().pairs.size())), benchmark::Counter::kIsRate);
}

void OursPeerGrid(benchmark::State& state) {
    PeerMap map;
    AStarPathFinder finder(map, 2500, false);
    for (auto _ : state) benchmark::DoNotOptimize(OursAllPairs(finder));
    SetPathsCounter(state);
    state.counters["blocked"] = Grid().blockedCount;
}
BENCHMARK(OursPeerGrid);

// A fresh finder for every search, as the automatic play builds one for each hero.
void OursPeerGridFreshFinder(benchmark::State& state) {
    PeerMap map;
    for (auto _ : state) {
        long steps = 0;
        for (const Pair& p : Grid().pairs) {
            AStarPathFinder finder(map, 2500, false);
            const auto path = finder.findPath(p.sx, p.sy, p.tx, p.ty);
            steps += path ? path->getLength() - 1 : -1;
        }
        benchmark::DoNotOptimize(steps);
    }
    SetPathsCounter(state);
}
BENCHMARK(OursPeerGridFreshFinder);

#ifdef DEEPWARD_HAS_LIBTCOD
struct Peer {
    TCODMap map{kWidth, kHeight};
    TCODPath path;

    Peer() : path(&Prepared(map), 0.0f) {}
    static TCODMap& Prepared(TCODMap& map) {
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y) map.setProperties(x, y, true, !Grid().IsBlocked(x, y));
        return map;
    }
    long AllPairs() {
        long steps = 0;
        for (const Pair& p : Grid().pairs) steps += path.compute(p.sx, p.sy, p.tx, p.ty) ? path.size() : -1;
        return steps;
    }
};

void LibtcodPeerGrid(benchmark::State& state) {
    Peer peer;
    for (auto _ : state) benchmark::DoNotOptimize(peer.AllPairs());
    SetPathsCounter(state);
}
BENCHMARK(LibtcodPeerGrid);

// Rounds of ours then libtcod's over all pairs, timed apart; the median of the per-round ratios of paths per
// second. Also checks that both find paths of the same lengths.
void SideBySide(benchmark::State& state) {
    PeerMap map;
    AStarPathFinder finder(map, 2500, false);
    Peer peer;
    if (OursAllPairs(finder) != peer.AllPairs()) {
        state.SkipWithError("the two finders disagree on path lengths");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> ratios;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(OursAllPairs(finder));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(peer.AllPairs());
        const auto t2 = Clock::now();
        ratios.push_back(std::chrono::duration<double>(t2 - t1).count() / std::chrono::duration<double>(t1 - t0).count());
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    state.counters["ours_x_libtcod"] = median;
    std::printf("pathfinder: ours %.2f x libtcod's paths per second (median of %zu alternating rounds, %zu pairs, "
                "%d cells blocked)\n",
                median, ratios.size(), Grid().pairs.size(), Grid().blockedCount);
}
BENCHMARK(SideBySide)->Iterations(400);
#endif

// The board itself: 40 rows of 48 cells (squares and separators), corridors with walls on every third separator
// column and gaps that make the path wind, and a few blocks on the squares.
LevelSquares ObstacleBoard() {
    constexpr int rows = 40, cols = 48;
    LevelSquares board(rows);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool isSquare = r % 2 == 0 && c % 2 == 0;
            auto square = std::make_shared<LevelSquare>(isSquare ? SquareTypes::Normal : SquareTypes::Separator, r, c);
            if (isSquare) {
                square->Tile = std::make_shared<LevelTile>();
                square->Tile->Row = r, square->Tile->Col = c;
            }
            const bool wallColumn = c % 6 == 5 && r % 2 == 0;
            const bool gap = (c / 6) % 2 == 0 ? r == rows - 2 : r == 0;
            const bool block = isSquare && (r * 7 + c * 3) % 23 == 0 && c > 0 && r > 0;
            if ((wallColumn && !gap) || block) {
                square->Item = std::make_shared<LevelItem>();
                square->Item->ItemType = block ? GVConsts::LevelItemTypes::block : GVConsts::LevelItemTypes::wall;
            }
            board[r].push_back(square);
        }
    }
    return board;
}

void PathAcrossALevelBoard(benchmark::State& state) {
    const LevelSquares board = ObstacleBoard();
    for (auto _ : state) {
        AStarLevel map(board, false);  // as the automatic play: a fresh map and finder for each hero
        AStarPathFinder finder(map, 2500, false);
        auto path = finder.findPath(0, 0, 46, 38);
        if (!path) state.SkipWithError("no path across the board");
        benchmark::DoNotOptimize(path);
    }
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PathAcrossALevelBoard);

} // namespace

BENCHMARK_MAIN();
