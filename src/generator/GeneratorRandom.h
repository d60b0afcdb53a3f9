#pragma once

// The random source of one generator run. Tests script it; a run uses SeededGeneratorRandom.
class GeneratorRandom {
public:
    virtual ~GeneratorRandom() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive, with no draw made, when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
};
