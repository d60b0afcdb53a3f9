// Levels per second of the dungeon generator with the default options (goal: at least 1,000 on one core).
#include <benchmark/benchmark.h>

#include "generator/GeneratorDefaults.h"
#include "generator/GeneratorEngine.h"
#include "generator/GeneratorRunner.h"
#include "generator/SeededGeneratorRandom.h"

namespace {

GeneratorOptions DefaultOptions(uint32_t seed) {
    GeneratorOptions options;
    SeededGeneratorRandom random(seed);
    GeneratorDefaults::InitDefaultGeneratorOptions(options, random);
    options.MaxRow = options.MaxCol = GeneratorEngine::DEFAULT_GRID_SIZE;
    return options;
}

// One engine run: layout, walls, population and trimming.
void BM_GenerateLevel(benchmark::State& state) {
    uint32_t seed = 0;
    for (auto _ : state) {
        const GeneratorOptions options = DefaultOptions(seed);
        GeneratorEngine engine(options, seed++);
        engine.AutoGenerateLevel(options);
        benchmark::DoNotOptimize(engine.MapItems.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateLevel);

// What the level rules get: a checked level, regenerated when it fails its checks.
void BM_GenerateCheckedLevel(benchmark::State& state) {
    uint32_t seed = 0;
    for (auto _ : state) {
        const GeneratorResult result = GeneratorRunner::Generate(DefaultOptions(seed), seed);
        ++seed;
        benchmark::DoNotOptimize(result.MapItems.data());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GenerateCheckedLevel);

}  // namespace

BENCHMARK_MAIN();
