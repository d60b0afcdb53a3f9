#pragma once
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "core/GVGameContext.h"

// Seeds the rules' random source so that its next die draws show the given faces, in order: the tests then pin
// rules to exact faces while rolling through the real draw path.
inline void SeedForFaces(const std::vector<int>& faces) {
    for (uint32_t seed = 1; seed < 5'000'000; ++seed) {
        eng::Random probe(seed);
        bool matches = true;
        for (int face : faces)
            if (probe.Range(1, 7) != face) {
                matches = false;
                break;
            }
        if (matches) {
            GVGameContext::Rnd.Seed(seed);
            return;
        }
    }
    throw std::runtime_error("no seed gives these faces");
}
