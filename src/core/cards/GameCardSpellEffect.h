#pragma once
#include "core/GVConsts.h"

// The rule values of a spell; all zero or false unless its table row sets them. What each does in play is told
// by the rules that read it. The members are in the order the table rows name them.
struct GameCardSpellEffect {
    int DirectDamageDices = 0;
    int DirectDamage = 0;
    int DirectDamageDicesDefense = 0;  // defence dice the target rolls against the direct damage
    int IncreaseLifePointsDices = 0;
    int IncreaseLifePointsDirect = 0;
    bool IsSkippingTurn = false;
    bool IsDoubleMovementDices = false;
    int IncreaseDefenseDices = 0;  // negative for the curses
    int IncreaseAttackDices = 0;   // negative for the curses
    int IncreaseAttackDicesIfKill = 0;
    bool IsRevealAndDisarmTraps = false;
    float IncreaseGoldPct = 0;
    float IncreaseDisarmGoldFactor = 0;
    GVConsts::EnemiesTypes EvokeEnemyType = GVConsts::EnemiesTypes::goblin_warrior;
    int EvokeCreaturesCount = 0;
    int EvokedCreatureLevel = 0;
    int EvokeCreatureTurns = 0;
    int IncreaseAttackDefenseDiceEvoked = 0;
    int IncreaseLifePointsDirectEvoked = 0;
    int KillEvokedForHPPct = 0;
    int IncreaseAttackDiceUnder30PctHP = 0;
    int IncreaseDisarmTrapDiceCount = 0;
    bool IsPassOverTraps = false;
    int IncreaseMovementStepsCount = 0;
    int IncreaseDefenseAttackDicesNearEvoked = 0;
    bool IsTransformToCreature = false;
    GVConsts::EnemiesTypes TransformToCreatureType = GVConsts::EnemiesTypes::goblin_warrior;
    int TransformAtkValue = 0;
    int TransformDefValue = 0;
    int TransformHPValue = 0;
    int TransformMovementValue = 0;
    int TransformTurns = 0;
    int PassAndDamageEnemies = 0;
    int DefendNextAttacks = 0;
    bool IsDoubleDamage = false;
    int JumpAndBackstabEnemy = 0;
    int BothCharsDamageDirect = 0;
    int DealPctDamageToNear = 0;
    int IncreaseMaxHP = 0;
    int IncreaseMaxMP = 0;
    int IncreaseDodgePct = 0;
    int IncreaseMissPct = 0;
    int IncreaseCriticalPct = 0;
    bool IsDispellEffects = false;
    int DecreaseMovementSteps = 0;
    bool IsImmuneToMagic = false;
    GVConsts::EquipSubCategories EffectWeaponType = GVConsts::EquipSubCategories::None;
    int IncreaseBaseAttackValueTransformed = 0;
    bool IsDoubleAttackActions = false;
    int IncreaseMaxHPTransformed = 0;
    int IncreaseMaxHPEvoked = 0;
    bool IsRangedOnly = false;
    int IncreaseAttackActions = 0;
    int DecreaseMovementPct = 0;
    int AbsoluteAttackDices = 0;
    int AbsoluteDefenseDices = 0;
};
