#pragma once
#include <cstdint>

#include "engine/core/Random.h"
#include "generator/GeneratorRandom.h"

// The generator's own seedable source: the same seed gives the same level on every platform.
class SeededGeneratorRandom : public GeneratorRandom {
public:
    explicit SeededGeneratorRandom(uint32_t seed) : source(seed) {}
    int Range(int minInclusive, int maxExclusive) override;

private:
    eng::Random source;
};
