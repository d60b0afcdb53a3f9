#pragma once
#include <string>

#include "core/GVConsts.h"

class Enemy;

// An enemy a hero killed or hurt in a dungeon.
class GameHeroStatsEnemy {
public:
    GameHeroStatsEnemy() = default;
    // CharId and type of the enemy; CharLevel stays 0.
    explicit GameHeroStatsEnemy(const Enemy& enemy);

    std::string CharId;
    GVConsts::EnemiesTypes EnemyType = GVConsts::EnemiesTypes::goblin_warrior;
    int CharLevel = 0;

    template <class V>
    void Fields(V& v) {
        v("CharId", CharId);
        v("EnemyType", EnemyType);
        v("CharLevel", CharLevel);
    }

    friend bool operator==(const GameHeroStatsEnemy& a, const GameHeroStatsEnemy& b) { return a.CharId == b.CharId; }
};
