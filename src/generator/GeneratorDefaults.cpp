/*
 * Sets five option fields, two of them drawn, and leaves the others as the caller had them.
 */
#include "generator/GeneratorDefaults.h"

void GeneratorDefaults::InitDefaultGeneratorOptions(GeneratorOptions& opts, GeneratorRandom& rnd) {
    opts.RoomsCount = rnd.Range(9, 17);
    opts.SeparateHeroes2 = false;
    opts.SeparateHeroes4 = false;
    opts.DifficultyLevel = 1;
    const int corridors = rnd.Range(0, 101);
    // Of 0 to 100, a draw up to 20 gives 0, 21 to 40 gives 2, the rest 1.
    opts.CorridorsFactor = corridors > 40 ? 1 : (corridors <= 20 ? 0 : 2);
}
