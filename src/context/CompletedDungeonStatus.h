#pragma once
#include "core/lang/DateTime.h"

class DungeonStatus;

// One completed dungeon of a quest.
class CompletedDungeonStatus {
public:
    CompletedDungeonStatus() = default;
    // Number, saves and prize (ResultBonusGold) of the dungeon, completed now.
    explicit CompletedDungeonStatus(const DungeonStatus& dungeon);

    int LevelNumber = 0;
    int LevelGold = 0;  // the dungeon's prize
    int SavesCount = 0;
    DateTime CompletedDate;

    template <class V>
    void Fields(V& v) {
        v("ywlb", LevelNumber);
        v("ywlfgd", LevelGold);
        v("ywssc", SavesCount);
        v("ywccddt", CompletedDate);
    }
};
