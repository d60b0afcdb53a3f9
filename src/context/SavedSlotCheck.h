#pragma once

class SaveSlotStatus;

// The numbers of a saved game, checked once when its file is read (a damaged or hand-edited file may hold any):
// dice and gold get the bounds of level data (clamped, with a warning), and a counter that would overflow the
// rules' arithmetic (dungeon numbers, turns, a board larger than any map) refuses the slot with RecordError.
// Positions are left to the board, which places a character outside it as an unplaced hero.
class SavedSlotCheck {
public:
    SavedSlotCheck() = delete;

    static void Check(SaveSlotStatus& slot);
};
