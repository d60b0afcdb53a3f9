// Paths per second of the A* path finder across a 48 x 40 board with obstacles.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "board/AStarLevel.h"
#include "board/AStarPathFinder.h"

namespace {

// A board-sized grid of cells with walls in a fixed pattern: long walls with gaps, so the search must detour.
class ObstacleMap : public TileBasedMap {
public:
    ObstacleMap(int width, int height) : width(width), height(height), cells(width * height, false) {
        for (int x = 4; x < width - 2; x += 6) {
            const int gap = (x / 6) % 2 == 0 ? height - 3 : 2;
            for (int y = 0; y < height; ++y) {
                if (y != gap && y != gap + 1) cells[x * height + y] = true;
            }
        }
        for (int y = 5; y < height; y += 9) {
            for (int x = 0; x < width; x += 3) cells[x * height + y] = true;
        }
    }
    int getWidthInTiles() const override { return width; }
    int getHeightInTiles() const override { return height; }
    bool blocked(int x, int y) const override { return cells[x * height + y]; }
    float getCost(int, int, int, int) const override { return 1; }
    void setTarget(int, int) override {}

private:
    int width;
    int height;
    std::vector<bool> cells;
};

void PathAcrossTheBoard(benchmark::State& state) {
    ObstacleMap map(48, 40);
    for (auto _ : state) {
        // A fresh finder per search, as the automatic play builds one for each hero.
        AStarPathFinder finder(map, 2500, false);
        auto path = finder.findPath(0, 0, 47, 39);
        if (!path) state.SkipWithError("no path across the board");
        benchmark::DoNotOptimize(path);
    }
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PathAcrossTheBoard);

void PathAcrossTheBoardReusedFinder(benchmark::State& state) {
    ObstacleMap map(48, 40);
    AStarPathFinder finder(map, 2500, false);
    for (auto _ : state) {
        auto path = finder.findPath(0, 0, 47, 39);
        benchmark::DoNotOptimize(path);
    }
    state.counters["paths/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PathAcrossTheBoardReusedFinder);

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
