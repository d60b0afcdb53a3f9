#pragma once
#include <optional>
#include <string>
#include <vector>

// Options of one run of the dungeon generator; saved with a generated level as its AutogenOptions.
class GeneratorOptions {
public:
    int MaxCol = 0;  // grid size in cells, never saved: the level rules set both to 59 before every run
    int MaxRow = 0;
    int RoomsCount = 0;
    bool SeparateHeroes2 = false;
    bool SeparateHeroes4 = false;
    int DifficultyLevel = 0;
    int CorridorsFactor = 0;  // 0, 1 or 2
    std::string BossEnemyType;  // empty: no boss
    std::string BossName;
    int BossPrizeGold = 0;
    int BossPrizeCard = 0;
    std::optional<int> BossAttackDices;
    std::optional<int> BossDefenseDices;
    std::vector<std::string> AllowedEnemiesTypes;

    template <class V>
    void Fields(V& v) {
        v.NotSaved("MaxCol", MaxCol);
        v.NotSaved("MaxRow", MaxRow);
        v("RoomsCount", RoomsCount);
        v("SeparateHeroes2", SeparateHeroes2);
        v("SeparateHeroes4", SeparateHeroes4);
        v("DifficultyLevel", DifficultyLevel);
        v("CorridorsFactor", CorridorsFactor);
        v("BossEnemyType", BossEnemyType);
        v("BossName", BossName);
        v("BossPrizeGold", BossPrizeGold);
        v("BossPrizeCard", BossPrizeCard);
        v("BossAttackDices", BossAttackDices);
        v("BossDefenseDices", BossDefenseDices);
        v("AllowedEnemiesTypes", AllowedEnemiesTypes);
    }
};
