#pragma once
#include "generator/Directions.h"

class GeneratorItem;

// A link from a piece of the layout to a neighbour attached on one of its sides.
struct GenConnection {
    Directions Direction = Directions::Top;
    GeneratorItem* Item = nullptr;  // owned by the engine's AddedTiles
};
