/*
 * Holds the counters of a quest, all starting at 0, and lists them for saving.
 */
#pragma once

// What happened in a quest, counted.
class QuestStats {
public:
    int EnemiesKilled = 0;
    int DamageDone = 0;
    int DamageTaken = 0;
    int GoldFound = 0;
    int ItemsFound = 0;
    int ItemsUsed = 0;
    int SpellsUsed = 0;
    int TotalTurns = 0;
    int HeroesCount = 0;

    // The short keys are the names in saved data: a changed key would no longer find the values
    // stored under the old one.
    template <class V>
    void Fields(V& v) {
        v("xsek", EnemiesKilled);
        v("xsdd", DamageDone);
        v("xsdt", DamageTaken);
        v("xsggf", GoldFound);
        v("xsittm", ItemsFound);
        v("xsitu", ItemsUsed);
        v("xsspsu", SpellsUsed);
        v("xsttu", TotalTurns);
        v("xshcont", HeroesCount);
    }
};
