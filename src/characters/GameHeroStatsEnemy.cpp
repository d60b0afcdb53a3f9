/*
 * Copies the values, so the entry stays valid after the enemy is gone.
 */
#include "characters/GameHeroStatsEnemy.h"

#include "characters/Enemy.h"

GameHeroStatsEnemy::GameHeroStatsEnemy(const Enemy& enemy) : CharId(enemy.CharId), EnemyType(enemy.EnemyType) {}
