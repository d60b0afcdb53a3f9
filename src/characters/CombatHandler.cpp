/*
 * Settles one attack completely in the constructor: both sides' dice are rolled, then doubling,
 * critical hit, miss, dodge and stun are worked out in that order, and GetDamage reads the
 * outcome. The percentage draws come from one shared generator, so adding or reordering a draw
 * changes the results after it.
 */
#include "characters/CombatHandler.h"

#include "board/LevelHelper.h"
#include "characters/DiceHelper.h"
#include "characters/LevelCharacter.h"
#include "core/GVGameContext.h"

namespace {
// A whole percentage against a draw of 1 to 100: it happens when the chance is at least the draw, so a chance of
// 0 never draws at all.
bool WinsPercentDraw(int chance) { return chance > 0 && chance >= GVGameContext::Rnd.Range(1, 101); }
} // namespace

// Both characters are used at once and must not be null.
CombatHandler::CombatHandler(LevelCharacter* charAttack, LevelCharacter* charDefense,
                             GVConsts::AttackTypes attackType)
    : CharAttack(charAttack), CharDefense(charDefense), AttackType(attackType) {
    CalculateAttackResult();
}

int CombatHandler::GetDamage() const {
    if (IsMissHit || IsDodgeAttack) return 0;
    // An attack of 6 against 4 deals 2; 4 against 4 deals 0, never a negative number.
    return AttackResult > DefenseResult ? AttackResult - DefenseResult : 0;
}

void CombatHandler::CalculateAttackResult() {
    const int attackCount = CharAttack->GetCurrentAttackDices(CharDefense, AttackType);
    const int defenseCount = CharDefense->GetCurrentDefenseDices(CharAttack, AttackType);
    AttackDices = DiceHelper::GetCombatRollingResult(CharAttack->IsHero, attackCount, true, AttackResult);
    DefenseDices = DiceHelper::GetCombatRollingResult(CharDefense->IsHero, defenseCount, false, DefenseResult);
    HandleSpellsEffects();
    HandleStatsEffects();

    if (IsMissHit) {
        AttackResult = 0;
        return;
    }
    // A dodge keeps the rolled AttackResult; the flag alone makes the damage 0.
    if (IsDodgeAttack) return;
    IsDefenderStunned = false;
    if (AttackResult > DefenseResult && !LevelHelper::IsEnemyBoss(CharDefense)) {
        // The stun draw runs from 0 to 100 on purpose: a chance of p % stuns with probability (p + 1) / 101.
        const float chance = CharAttack->GetAttackStunPct();
        IsDefenderStunned = chance > 0 && chance >= static_cast<float>(GVGameContext::Rnd.Range(0, 101));
    }
}

void CombatHandler::HandleSpellsEffects() {
    if (hasAppliedDoubleResultAtk || !CharAttack->HasDoubleDamage()) return;
    AttackResult *= 2;
    hasAppliedDoubleResultAtk = true;
}

void CombatHandler::HandleStatsEffects() {
    // The spell's doubling ran first and rules out a critical one, so a roll of 3 becomes 6, never
    // 12.
    if (!hasAppliedDoubleResultAtk && WinsPercentDraw(CharAttack->GetCriticalPct())) {
        AttackResult *= 2;
        IsCriticalHit = true;
        hasAppliedDoubleResultAtk = true;
    }
    // Drawn after the critical hit so that a miss cancels it.
    if (WinsPercentDraw(CharAttack->GetMissPct())) {
        AttackResult = 0;
        IsCriticalHit = false;
        IsMissHit = true;
    }
    if (!IsMissHit && WinsPercentDraw(CharDefense->GetDodgePct())) {
        IsCriticalHit = false;
        IsDodgeAttack = true;
    }
}
