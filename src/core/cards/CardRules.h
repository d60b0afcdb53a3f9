#pragma once
#include <functional>

#include "core/GVConsts.h"

// What the card tables and texts ask of the level and character rules, which live above the core data. The
// level rules and the enemy statistics install their functions at start-up; until they do, the plain defaults
// below answer.
class CardRules {
public:
    CardRules() = delete;

    // The values of a new enemy of a kind that spell descriptions show.
    struct CreatureStats {
        int AttackDice = 0;
        int DefenseDice = 0;  // melee defence
        int MaxHealthPoints = 0;
        int MaxMovementPoints = 0;
    };

    // The enemy a SpawnMonster card releases, drawn from the game's random source (default: goblin_warrior).
    static inline std::function<GVConsts::EnemiesTypes()> RandomSpawnEnemyType;
    // The statistics of a new enemy of the kind (default: all 0).
    static inline std::function<CreatureStats(GVConsts::EnemiesTypes)> NewEnemyStats;

    static GVConsts::EnemiesTypes GetRandomSpawnEnemyType() {
        return RandomSpawnEnemyType ? RandomSpawnEnemyType() : GVConsts::EnemiesTypes::goblin_warrior;
    }
    static CreatureStats GetNewEnemyStats(GVConsts::EnemiesTypes type) {
        return NewEnemyStats ? NewEnemyStats(type) : CreatureStats{};
    }
};
