#pragma once
#include <memory>

#include "core/GVConsts.h"

class DungeonStatus;
class Level;

// Saving the level in play into the current slot. The board is saved from a snapshot of its data, so the game
// can go on after a save (the application-pause save) and the live board is never touched.
class GameSaveHelper {
public:
    GameSaveHelper() = delete;

    // The dungeon being played in the current slot, or null.
    static std::shared_ptr<DungeonStatus> PlayingDungeon();
    // Stores the board and the game status in the playing dungeon, counts the save and writes the slot. False
    // when there is no playing dungeon or the slot could not be written; the dungeon then keeps what it held.
    static bool SaveDungeon(const Level& level, GVConsts::GameStatuses status);
    // Drops the playing dungeon (it starts again from its beginning next time) and writes the slot.
    static bool ClearDungeonAndSave();
};
