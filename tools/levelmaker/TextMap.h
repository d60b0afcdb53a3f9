#pragma once
#include <string>
#include <vector>

#include "MapLegend.h"
#include "generator/MapGrid.h"

// A level map drawn as text, one character per map cell: characters at even lines and even columns are
// squares, the others the separators between them. The drawing gets a margin of two cells on every side, so
// the outer walls have room. Squares: ' ' nothing, '.' floor, '1'-'4' the heroes' starts, 'X' the exit (2 x 2,
// drawn on its four squares), 'T' a hidden trap, or a legend character; a room's character stands on its
// top-left square, and a square that no room covers becomes corridor floor. Separators: ' ' a wall where it
// parts floor from no floor or one room from another place, nothing otherwise; '#' a wall, '_' no wall, 'D' and
// 'd' the two doors, 'S' and 's' the two secret doors.
class TextMap {
public:
    static constexpr int MARGIN = 2;

    // Builds the map items; throws SourceError, naming the drawing's line and column, on a fault.
    static MapGrid Build(const SourceText& source, const MapLegend& legend);
};
