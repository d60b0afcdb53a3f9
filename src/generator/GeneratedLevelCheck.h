#pragma once
#include <string>
#include <vector>

#include "core/records/EditorItem.h"
#include "generator/MapGrid.h"

// Decides whether a generated level can be played: one exit, a start square for each of the four heroes,
// every item on free floor, doors only between floor squares, and the exit's entry square reachable from
// every start by the board's movement rules.
class GeneratedLevelCheck {
public:
    static constexpr int HEROES_COUNT = 4;

    // The faults found, one short sentence each; empty for a playable level.
    static std::vector<std::string> Faults(const MapGrid& map);
    // Whether a character may step onto a square holding this item (hidden traps may be crossed).
    static bool IsPassableItem(const EditorItem& item);
    // Whether a separator holding this item (or nothing) lets a character through; secret doors can be found.
    static bool IsPassableSeparator(const EditorItem* item);
};
