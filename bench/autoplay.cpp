// Headless levels played per second by the automatic play, each a generated level of the default options.
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "scenes/game/AutoPlayRun.h"

namespace {

void PlayGeneratedLevel(benchmark::State& state) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Runtime runtime;
    uint32_t seed = 1;
    for (auto _ : state) {
        const AutoPlayStats stats = AutoPlayRun::PlayGenerated(runtime, seed++);
        benchmark::DoNotOptimize(stats.Turns);
    }
    state.counters["levels/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlayGeneratedLevel)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
