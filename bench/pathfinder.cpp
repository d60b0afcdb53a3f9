// Paths per second of the A* path finder across a 48 x 40 board with obstacles.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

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

} // namespace

BENCHMARK_MAIN();
