#pragma once
#include <memory>

class Enemy;

// Where the board's gold, statistics and achievement reports end up unless a game scene handles them: the game
// context installs its own records at start-up; with none installed the reports go nowhere.
class IGameRecords {
public:
    virtual ~IGameRecords() = default;

    // The current slot's level gold grows (the statistics count it too).
    virtual void AddPlayerGold(int /*amount*/) {}
    virtual void RecordDamage(bool /*isTaken*/, int /*amount*/) {}
    virtual void RecordEnemyKilled(Enemy&) {}
    virtual void RecordGoldFound(int /*amount*/) {}
    virtual void RecordTrapDisarmed() {}
    virtual void RecordTrapDiscovered() {}
    virtual void RecordTurnPlayed() {}
    virtual void RecordItemSearched(bool /*isEmpty*/) {}

    // The installed records, or a do-nothing one.
    static IGameRecords& Current();
    static void Install(std::shared_ptr<IGameRecords> records);
};
