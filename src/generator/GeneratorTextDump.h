#pragma once
#include <string>

#include "generator/MapGrid.h"

// A level map as text, one character per cell and one line per row, for the command line and for tests:
//   '.'  floor square, or an open separator inside the floor    ' '  empty square, nothing, or open elsewhere
//   '#'  wall (a corner separator shows '#' when a wall meets it)
//   'D'  door    'S'  secret door    'X'  exit (its entry square)    'x'  rest of the exit block
//   '1'..'4'  hero starts    'E'  enemy    'B'  boss    'C'  chest    'T'  trap
//   'F'  furniture (its top-left square)    'f'  rest of the furniture block    '?'  anything else
class GeneratorTextDump {
public:
    static std::string ToText(const MapGrid& map);
};
