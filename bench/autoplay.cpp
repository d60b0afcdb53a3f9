// Headless levels played per second by the automatic play in process, over a fixed list of generated levels of
// the default options (seeds 1 to 20): every iteration plays the same levels, so the figure does not depend on
// how many iterations the harness picks. Set-up of a generated board is measured on its own as well.
#include <benchmark/benchmark.h>

#include "board/LevelHelper.h"
#include "core/GVGameContext.h"
#include "core/records/EditorLevelInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "scenes/game/AutoPlayRun.h"

namespace {

constexpr uint32_t kSeeds = 20;

void PlayGeneratedLevels(benchmark::State& state) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Runtime runtime;
    for (auto _ : state) {
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const AutoPlayStats stats = AutoPlayRun::PlayGenerated(runtime, seed);
            benchmark::DoNotOptimize(stats.Turns);
        }
    }
    state.counters["levels/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kSeeds), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayGeneratedLevels)->Unit(benchmark::kMillisecond);

// The dungeon generator's part of a generated level: the map of seed 1 drawn again and again.
void GenerateLevelMap(benchmark::State& state) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    for (auto _ : state) {
        GVGameContext::Rnd.Seed(1);
        eng::Random::SeedLooks(1);
        EditorLevelInfo levelInfo;
        LevelHelper::LoadRandomLevel(levelInfo);
        benchmark::DoNotOptimize(levelInfo.MapItems.size());
    }
}
BENCHMARK(GenerateLevelMap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
