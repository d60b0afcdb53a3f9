#pragma once
#include <memory>
#include <string>

#include "core/GVConsts.h"

class Enemy;
class GameCardEquipment;

// Base statistics, weapon, armour and name of every enemy kind.
class EnemyStatsHelper {
public:
    EnemyStatsHelper() = delete;

    // One row of the kinds table. Projectile empty: a melee fighter.
    struct EnemyStats {
        GVConsts::EnemiesTypes EnemyType;
        int HealthPoints;
        int MovePoints;  // squares, no dice
        int GoldPerKill;
        int AttackDice;
        int DefenseDice;
        const char* Projectile;
        int RangeSize;
        const char* SfxAttack;
        const char* SfxSteps;
        const char* SfxHurt;
        const char* SfxDeath;
    };

    // The row of a kind; none for the transformation kinds, which have no statistics of their own.
    static const EnemyStats* GetEnemyStats(GVConsts::EnemiesTypes enemyType);

    // Health, movement and gold only where they are still 0 (values of the level data win); always the sounds.
    static void InitEnemyStats(Enemy& enemy, GVConsts::EnemiesTypes enemyType);
    // A new EnemyWeapon card with the kind's attack dice, attack sound and ranged values.
    static std::shared_ptr<GameCardEquipment> GetEnemyWeapon(GVConsts::EnemiesTypes enemyType);
    // A new EnemyArmor card with the kind's defence dice, attack sound and ranged values.
    static std::shared_ptr<GameCardEquipment> GetEnemyArmor(GVConsts::EnemiesTypes enemyType);
    // The language text of "enemy_" + kind name; the kind name when there is none.
    static std::string GetEnemyName(GVConsts::EnemiesTypes enemyType);

    // Lets the card texts show the values of the creatures that spells evoke.
    static void InstallCardRules();
};
