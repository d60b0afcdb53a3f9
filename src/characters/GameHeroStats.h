/*
 * Plain data that a Hero owns through GameStats: levels, experience figures and the lists of
 * enemies killed and hurt, all starting at zero or empty.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "characters/GameHeroStatsEnemy.h"

// The experience summary of one hero at the end of a dungeon.
class GameHeroStats {
public:
    int CharLevelPrevious = 0;
    int CharLevelNext = 0;
    int64_t XPStartPrevLevel = 0;
    int64_t XPNeededPrevLevel = 0;
    int64_t XPPrevious = 0;
    int64_t XPStartCurrLevel = 0;
    int64_t XPNeededCurrLevel = 0;
    int64_t XPCurrent = 0;
    int64_t XPEarned = 0;
    std::vector<GameHeroStatsEnemy> KilledEnemies;
    std::vector<GameHeroStatsEnemy> HurtEnemies;

    // The visitor receives each field by reference together with its key, so one list can serve
    // both reading and writing. The keys are part of the saved form; changing one breaks the match
    // with existing records.
    template <class V>
    void Fields(V& v) {
        v("CharLevelPrevious", CharLevelPrevious);
        v("CharLevelNext", CharLevelNext);
        v("XPStartPrevLevel", XPStartPrevLevel);
        v("XPNeededPrevLevel", XPNeededPrevLevel);
        v("XPPrevious", XPPrevious);
        v("XPStartCurrLevel", XPStartCurrLevel);
        v("XPNeededCurrLevel", XPNeededCurrLevel);
        v("XPCurrent", XPCurrent);
        v("XPEarned", XPEarned);
        v("KilledEnemies", KilledEnemies);
        v("HurtEnemies", HurtEnemies);
    }
};
