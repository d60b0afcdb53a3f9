#pragma once
#include <memory>
#include <vector>

#include "board/LevelState.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/GVConsts.h"
#include "core/cards/GameCardEquipment.h"
#include "core/records/CompletedDungeonStatus.h"
#include "core/records/QuestStats.h"

// The dungeon being played: the party, its stock and gold, and the saved board.
class DungeonStatus {
public:
    int LevelNumber = 0;
    bool IsCompleted = false;
    int PlayerGold = 0;
    std::shared_ptr<LevelState> Level;  // null until the first save in the dungeon
    GVConsts::GameStatuses GameStatus = GVConsts::GameStatuses::PlayerTurn;
    int SavesCount = 0;
    std::vector<std::shared_ptr<Hero>> Heroes;
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;
    std::shared_ptr<QuestStats> Stats = std::make_shared<QuestStats>();
    int ResultBonusGold = 0;  // prize of the completed dungeon; not saved

    // Repairs after loading: missing statistics are created, then each hero and each card is initialised.
    void InitAfterLoad();
    // Number, saves and prize (ResultBonusGold) of the dungeon, completed now.
    CompletedDungeonStatus ToCompletedStatus() const;

    template <class V>
    void Fields(V& v) {
        v("dwln", LevelNumber);
        v("dwic", IsCompleted);
        v("dwppdgg", PlayerGold);
        v("dwllv", Level);
        v("dwgmgs", GameStatus);
        v("dwscc", SavesCount);
        v("dwhs", Heroes);
        v("dwwees", Equipments);
        v("dwsttts", Stats);
        v.NotSaved("ResultBonusGold", ResultBonusGold);
    }
};
