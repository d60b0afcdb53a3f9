#pragma once
#include <vector>

#include "core/records/MapItem.h"

// A level map as the generator fills it and the board reads it: rows of map items.
using MapGrid = std::vector<std::vector<MapItem>>;
