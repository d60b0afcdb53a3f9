#pragma once
#include "core/lang/DateTime.h"

// One completed dungeon of a quest.
class CompletedDungeonStatus {
public:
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
