/*
 * Walks a loaded game from its quest status through the dungeon being played down to the board,
 * testing its numbers on the way. There are two outcomes: a Require call refuses the slot by
 * throwing, while a clamp corrects the value in place and passes a flag up through the return
 * values. Check turns that flag into a single warning and adds the slot id to the text of a
 * refusal.
 */
#include "context/SavedSlotCheck.h"

#include "board/Level.h"
#include "context/SaveSlotStatus.h"
#include "core/records/DataBounds.h"
#include "engine/core/Log.h"

namespace {

using B = DataBounds;

// No quest has this many levels, and the dungeon prize of the last one stays far from overflow.
constexpr int MAX_LEVEL_NUMBER = 10'000;
// A board is the largest map with its margin on every side.
constexpr int MAX_BOARD_SQUARES = B::MAX_MAP_CELLS + 2 * Level::MARGIN_SQUARES;

void CheckStats(const QuestStats* stats) {
    if (!stats) return;
    for (const int counter : {stats->EnemiesKilled, stats->DamageDone, stats->DamageTaken, stats->GoldFound,
                              stats->ItemsFound, stats->ItemsUsed, stats->SpellsUsed, stats->TotalTurns,
                              stats->HeroesCount})
        B::RequireCounter(counter, "a statistic", false);
}

// The operator |= does not short-circuit, so characters after a clamped one are still bounded.
// Null entries are skipped.
template <class List>
bool BoundCharacters(List& characters) {
    bool clamped = false;
    for (auto& character : characters)
        if (character) clamped |= character->BoundSavedNumbers();
    return clamped;
}

// Each row has its own length test, made before its squares are visited, so rows may differ in
// length. Empty squares and squares without an item are passed over.
bool CheckBoard(LevelState& board) {
    B::Require(static_cast<int64_t>(board.Squares.size()), 0, MAX_BOARD_SQUARES, "board rows");
    bool clamped = false;
    for (auto& row : board.Squares) {
        B::Require(static_cast<int64_t>(row.size()), 0, MAX_BOARD_SQUARES, "board columns");
        for (auto& square : row)
            if (square && square->Item) clamped |= B::Clamp(square->Item->PrizeGold, 0, B::MAX_GOLD);
    }
    B::RequireCounter(board.TurnsLimit, "turn limit");
    B::RequireCounter(board.CurrentTurn, "turn");
    clamped |= BoundCharacters(board.Enemies);
    clamped |= BoundCharacters(board.HeroCreatures);
    return clamped;
}

// The dungeon holds its own gold, heroes and statistics beside those of the quest, so both sets
// need the check.
bool CheckDungeon(DungeonStatus& dungeon) {
    B::Require(dungeon.LevelNumber, 0, MAX_LEVEL_NUMBER, "dungeon number");
    B::RequireCounter(dungeon.SavesCount, "saves");
    CheckStats(dungeon.Stats.get());
    bool clamped = B::Clamp(dungeon.PlayerGold, 0, B::MAX_GOLD);
    clamped |= BoundCharacters(dungeon.Heroes);
    if (dungeon.Level) clamped |= CheckBoard(*dungeon.Level);
    return clamped;
}

bool CheckQuest(QuestStatus& quest) {
    B::Require(quest.LastCompletedDungeonNumber, 0, MAX_LEVEL_NUMBER, "last completed dungeon");
    CheckStats(quest.Stats.get());
    for (const auto& done : quest.CompletedDungeonStatuses) {
        B::Require(done.LevelNumber, 0, MAX_LEVEL_NUMBER, "completed dungeon number");
        // A prize out of range refuses the slot, whereas the player's gold below is clamped.
        B::RequireCounter(done.LevelGold, "dungeon prize", false);
        B::RequireCounter(done.SavesCount, "saves");
    }
    bool clamped = B::Clamp(quest.PlayerGold, 0, B::MAX_GOLD);
    clamped |= BoundCharacters(quest.Heroes);
    if (quest.PlayingDungeonStatus) clamped |= CheckDungeon(*quest.PlayingDungeonStatus);
    return clamped;
}

} // namespace

void SavedSlotCheck::Check(SaveSlotStatus& slot) {
    // A slot without a quest status has no numbers to test and passes.
    if (!slot.QuestStatus) return;
    try {
        if (CheckQuest(*slot.QuestStatus))
            eng::Log::Warning("Saved game " + slot.SlotId + ": dice or gold beyond the game's limits, clamped");
    } catch (const RecordError& error) {
        // Only RecordError is reworded; other exceptions pass through unchanged. Values clamped
        // before the throw stay clamped, but Load then returns no slot.
        throw RecordError("saved game " + slot.SlotId + " refused: " + error.what());
    }
}
