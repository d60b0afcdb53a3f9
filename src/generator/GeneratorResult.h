#pragma once
#include <cstdint>
#include <string>

#include "generator/MapGrid.h"

// The outcome of generating a level: a playable map, or an error the level rules can log.
struct GeneratorResult {
    bool Succeeded = false;
    MapGrid MapItems;   // empty unless Succeeded
    uint32_t Seed = 0;  // the seed that gave the map
    int Attempts = 0;
    std::string Error;
};
