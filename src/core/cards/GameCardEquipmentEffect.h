#pragma once
#include <string>

// The rule values of an equipment card; all zero or false unless its table row sets them. The members are in
// the order the table rows name them.
struct GameCardEquipmentEffect {
    int AttackDiceAbsolute = 0;   // attack dice the weapon gives
    int DefenseDiceAbsolute = 0;  // defence dice the armour gives
    int AttackDiceIncrease = 0;
    int DefenseDiceIncrease = 0;  // shields, helmets
    int DecreaseMovementCount = 0;  // movement dice taken away
    int IncreaseMovementCount = 0;
    int IncreaseMaxLifeAmount = 0;
    int IncreaseMaxMagicAmount = 0;
    int IncreaseLifeOnAttack = 0;
    int IncreaseLifeOnSpell = 0;
    bool IsAllowDiagonalAttack = false;
    bool IsAllowRangedAttack = false;
    int RangeSize = 0;            // squares
    std::string ProjectileType = {};  // particle of the projectile
    bool IsForbidShield = false;  // two-handed
    float IncreaseLuckFactor = 0;   // percent
    float IncreaseGoldFactor = 0;   // percent
    int IncreaseMaxItemsCount = 0;
    float TargetSkipTurnPct = 0;    // chance in percent that a hit stuns the target
    int BackstabAttackDiceIncrease = 0;
    int IncreaseDodgePct = 0;
};
