#pragma once
#include <cstdint>

#include "generator/GeneratorOptions.h"
#include "generator/GeneratorResult.h"

// Runs the generator until it gives a playable level: a level that fails its checks is generated again with
// the next seed, a bounded number of times, so the game never receives a broken level.
class GeneratorRunner {
public:
    static constexpr int MAX_REGENERATIONS = 20;

    static GeneratorResult Generate(const GeneratorOptions& options, uint32_t seed);
};
