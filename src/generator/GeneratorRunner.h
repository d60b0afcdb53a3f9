#pragma once
#include <cstdint>

#include "core/records/GeneratorOptions.h"
#include "generator/GeneratorResult.h"

// Runs the generator until it gives a playable level: a level that fails its checks is generated again with
// the next seed, a bounded number of times, so the game never receives a broken level. A level whose requested
// boss found no room is also made again; when no attempt fits the boss, the first playable level is kept.
class GeneratorRunner {
public:
    static constexpr int MAX_REGENERATIONS = 20;

    static GeneratorResult Generate(const GeneratorOptions& options, uint32_t seed);
};
