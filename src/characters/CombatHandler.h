#pragma once
#include <vector>

#include "characters/DieRollResult.h"
#include "core/GVConsts.h"

class LevelCharacter;

// The outcome of one attack of one character on another: the dice of both sides, doubling, critical hits,
// misses, dodges and stuns. It changes no character; the caller shows the dice and removes the damage through
// the board.
class CombatHandler {
public:
    CombatHandler() = default;
    // Rolls the attack at once.
    CombatHandler(LevelCharacter* charAttack, LevelCharacter* charDefense, GVConsts::AttackTypes attackType);

    LevelCharacter* CharAttack = nullptr;
    LevelCharacter* CharDefense = nullptr;
    GVConsts::AttackTypes AttackType = GVConsts::AttackTypes::Melee;
    std::vector<DieRollResult> AttackDices;
    std::vector<DieRollResult> DefenseDices;
    int AttackResult = 0;
    int DefenseResult = 0;
    bool IsDefenderStunned = false;
    bool IsCriticalHit = false;
    bool IsMissHit = false;
    bool IsDodgeAttack = false;

    // The health the defender loses: attack over defence, nothing when missed or dodged.
    int GetDamage() const;

    // Draws in this order: attack dice, defence dice, critical, miss, dodge, stun (each chance only when it
    // applies), all from the rules' random source.
    void CalculateAttackResult();
    void HandleSpellsEffects();
    void HandleStatsEffects();

private:
    bool hasAppliedDoubleResultAtk = false;
};
