/*
 * Passes the board's play events on to GVContext's dungeon statistics and to the achievement
 * hooks. It keeps no state of its own, and without a dungeon in play the gold and statistics calls
 * have no effect.
 */
#include "context/ContextGameRecords.h"

#include "characters/Enemy.h"
#include "context/AchievementContext.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"

// Raises the purse and the GoldFound statistic together; the achievement progress is separate and
// comes through RecordGoldFound.
void ContextGameRecords::AddPlayerGold(int amount) {
    const auto& slot = GVContext::Slot;
    if (slot && slot->QuestStatus && slot->QuestStatus->PlayingDungeonStatus)
        slot->QuestStatus->PlayingDungeonStatus->PlayerGold += amount;
    GVContext::StatsIncreaseGoldAmount(amount);
}

void ContextGameRecords::RecordDamage(bool isTaken, int amount) {
    if (isTaken) {
        GVContext::StatsIncreaseDamageTaken(amount);
    } else {
        GVContext::StatsIncreaseDamageDone(amount);
    }
}

void ContextGameRecords::RecordEnemyKilled(Enemy& enemy) {
    AchievementContext::EnemyKilled(enemy);
    GVContext::StatsIncreaseEnemiesKilled();
}

void ContextGameRecords::RecordGoldFound(int amount) { AchievementContext::GoldFound(amount); }

void ContextGameRecords::RecordTrapDisarmed() { AchievementContext::TrapDisarmed(); }

void ContextGameRecords::RecordTrapDiscovered() { AchievementContext::TrapDiscovered(); }

void ContextGameRecords::RecordTurnPlayed() { GVContext::StatsIncreaseTurns(); }

// An empty find counts in both statistics: three searches with one empty give 3 searched and 1
// empty.
void ContextGameRecords::RecordItemSearched(bool isEmpty) {
    AchievementContext::ItemSearched();
    if (isEmpty) AchievementContext::EmptyItemFound();
}
