/*
 * Reads, saves and drops the dungeon held by the current slot; both changes reach storage through
 * SaveCurrentSlot.
 */
#include "scenes/game/GameSaveHelper.h"

#include "board/Level.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/SaveSlotStatus.h"

std::shared_ptr<DungeonStatus> GameSaveHelper::PlayingDungeon() {
    return GVContext::Slot ? GVContext::Slot->LevelStatus() : nullptr;
}

bool GameSaveHelper::SaveDungeon(const Level& level, GVConsts::GameStatuses status) {
    const auto dungeon = PlayingDungeon();
    if (!dungeon) return false;
    // The old state is kept so a failed write can be undone: a count of 4 becomes 5 and goes back
    // to 4.
    const auto previousLevel = dungeon->Level;
    const auto previousStatus = dungeon->GameStatus;
    dungeon->Level = std::make_shared<LevelState>(level.CreateSaveSnapshot());
    dungeon->GameStatus = status;
    dungeon->SavesCount += 1;
    if (GVContext::SaveCurrentSlot()) return true;
    dungeon->Level = previousLevel;
    dungeon->GameStatus = previousStatus;
    dungeon->SavesCount -= 1;
    return false;
}

bool GameSaveHelper::ClearDungeonAndSave() {
    if (!GVContext::Slot || !GVContext::Slot->QuestStatus) return false;
    // Dropped in memory before the write, so a false result from the write doesn't bring it back.
    GVContext::Slot->QuestStatus->PlayingDungeonStatus = nullptr;
    return GVContext::SaveCurrentSlot();
}
