/*
 * Takes a snapshot of a finished dungeon; ResultBonusGold must be assigned before it is built.
 */
#include "context/CompletedDungeonStatus.h"

#include "context/DungeonStatus.h"

CompletedDungeonStatus::CompletedDungeonStatus(const DungeonStatus& dungeon)
    : LevelNumber(dungeon.LevelNumber),
      LevelGold(dungeon.ResultBonusGold),
      SavesCount(dungeon.SavesCount),
      CompletedDate(DateTime::Now()) {}
