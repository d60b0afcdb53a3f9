#pragma once
#include "core/records/GeneratorOptions.h"
#include "generator/GeneratorRandom.h"

// The options of a random dungeon when a level gives none.
class GeneratorDefaults {
public:
    // 9 to 16 rooms, no hero separation, difficulty 1, a drawn corridors factor (rooms drawn first).
    static void InitDefaultGeneratorOptions(GeneratorOptions& opts, GeneratorRandom& rnd);
};
