#pragma once
#include "board/IGameRecords.h"

// The game context's records of play: gold goes to the current slot's dungeon, statistics to the slot and the
// global results, progress to the achievements. Installed when the game context is linked in.
class ContextGameRecords : public IGameRecords {
public:
    void AddPlayerGold(int amount) override;
    void RecordDamage(bool isTaken, int amount) override;
    void RecordEnemyKilled(Enemy& enemy) override;
    void RecordGoldFound(int amount) override;
    void RecordTrapDisarmed() override;
    void RecordTrapDiscovered() override;
    void RecordTurnPlayed() override;
    void RecordItemSearched(bool isEmpty) override;
};
