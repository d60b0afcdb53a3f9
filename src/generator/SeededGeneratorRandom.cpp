/*
 * Passes each draw to the seeded engine source with its bounds unchanged.
 */
#include "generator/SeededGeneratorRandom.h"

int SeededGeneratorRandom::Range(int minInclusive, int maxExclusive) {
    return source.Range(minInclusive, maxExclusive);
}
