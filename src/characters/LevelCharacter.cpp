#include "characters/LevelCharacter.h"

#include "engine/core/Random.h"

LevelCharacter::LevelCharacter() : CharId(eng::Uuid::NewV4()) {}

void LevelCharacter::Init() {
    for (auto& card : Items)
        if (card) card->Init();
    for (auto& card : Spells)
        if (card) card->Init();
    for (auto& card : Equipments)
        if (card) card->Init();
    for (auto& card : ItemEffects)
        if (card) card->Init();
    for (auto& card : SpellEffects)
        if (card) card->Init();
}

void LevelCharacter::Fields(JsonVisitor& v) {
    v("sts", Status);
    v("cid", CharId);
    v("ih", IsHero);
    v("ihc", IsHeroCreature);
    v("eci", EvokerCharId);
    v("evts", EvocationTurns);
    v("srr", SpriteRotation);
    v("ieb", IsEnemyBoss);
    v("nm", Name);
    v.NotSaved(Description);
    v("ccad", CustomAttackDice);
    v("ccdd", CustomDefenseDice);
    v("spcds", RewardCardId);
    v("gpk", GoldPerKill);
    v("bhp", BaseHealthPoints);
    v("bmov", BaseMovePoints);
    v("cuhp", _currentHealthPoints);
    v("r", Row);
    v("c", Col);
    v("irfl", IsRemovedFromLevel);
    v("caa", _currentAttackOrSearchActions);
    v("cmm", _currentMovementSteps);
    v("hcm", _hasCompletedMovement);
    v("hmo", HasMoved);
    v("iskp", IsSkippingNextTurn);
    v("spcat", SpellsCategories);
    v("itms", Items);
    v("spls", Spells);
    v("eqs", Equipments);
    v("itef", ItemEffects);
    v("spef", SpellEffects);
    v("itra", IsTransformed);
    v("itrac", TransformationCreature);
    v("itcsp", TransformationEffect);
    v("tspsa", TransformationTurns);
    // Properties over the fields above: written for readers of the files, never read back.
    v.Property("cuhpp", [&] { return _currentHealthPoints; });
    v.Property("immm", [&] { return IsMonster(); });
    v.Property("caaa", [&] { return _currentAttackOrSearchActions; });
    v.Property("cmmm", [&] { return _currentMovementSteps; });
    v.Property("hcmm", [&] { return _hasCompletedMovement; });
}

void RecordFields(JsonVisitor& v, GameCardSpellEffect& e) {
    v("DirectDamageDices", e.DirectDamageDices);
    v("DirectDamage", e.DirectDamage);
    v("DirectDamageDicesDefense", e.DirectDamageDicesDefense);
    v("IncreaseLifePointsDices", e.IncreaseLifePointsDices);
    v("IncreaseLifePointsDirect", e.IncreaseLifePointsDirect);
    v("IsSkippingTurn", e.IsSkippingTurn);
    v("IsDoubleMovementDices", e.IsDoubleMovementDices);
    v("IncreaseDefenseDices", e.IncreaseDefenseDices);
    v("IncreaseAttackDices", e.IncreaseAttackDices);
    v("IncreaseAttackDicesIfKill", e.IncreaseAttackDicesIfKill);
    v("IsRevealAndDisarmTraps", e.IsRevealAndDisarmTraps);
    v("IncreaseGoldPct", e.IncreaseGoldPct);
    v("IncreaseDisarmGoldFactor", e.IncreaseDisarmGoldFactor);
    v("EvokeEnemyType", e.EvokeEnemyType);
    v("EvokeCreaturesCount", e.EvokeCreaturesCount);
    v("EvokedCreatureLevel", e.EvokedCreatureLevel);
    v("EvokeCreatureTurns", e.EvokeCreatureTurns);
    v("IncreaseAttackDefenseDiceEvoked", e.IncreaseAttackDefenseDiceEvoked);
    v("IncreaseLifePointsDirectEvoked", e.IncreaseLifePointsDirectEvoked);
    v("KillEvokedForHPPct", e.KillEvokedForHPPct);
    v("IncreaseAttackDiceUnder30PctHP", e.IncreaseAttackDiceUnder30PctHP);
    v("IncreaseDisarmTrapDiceCount", e.IncreaseDisarmTrapDiceCount);
    v("IsPassOverTraps", e.IsPassOverTraps);
    v("IncreaseMovementStepsCount", e.IncreaseMovementStepsCount);
    v("IncreaseDefenseAttackDicesNearEvoked", e.IncreaseDefenseAttackDicesNearEvoked);
    v("IsTransformToCreature", e.IsTransformToCreature);
    v("TransformToCreatureType", e.TransformToCreatureType);
    v("TransformAtkValue", e.TransformAtkValue);
    v("TransformDefValue", e.TransformDefValue);
    v("TransformHPValue", e.TransformHPValue);
    v("TransformMovementValue", e.TransformMovementValue);
    v("TransformTurns", e.TransformTurns);
    v("PassAndDamageEnemies", e.PassAndDamageEnemies);
    v("DefendNextAttacks", e.DefendNextAttacks);
    v("IsDoubleDamage", e.IsDoubleDamage);
    v("JumpAndBackstabEnemy", e.JumpAndBackstabEnemy);
    v("BothCharsDamageDirect", e.BothCharsDamageDirect);
    v("DealPctDamageToNear", e.DealPctDamageToNear);
    v("IncreaseMaxHP", e.IncreaseMaxHP);
    v("IncreaseMaxMP", e.IncreaseMaxMP);
    v("IncreaseDodgePct", e.IncreaseDodgePct);
    v("IncreaseMissPct", e.IncreaseMissPct);
    v("IncreaseCriticalPct", e.IncreaseCriticalPct);
    v("IsDispellEffects", e.IsDispellEffects);
    v("DecreaseMovementSteps", e.DecreaseMovementSteps);
    v("IsImmuneToMagic", e.IsImmuneToMagic);
    v("EffectWeaponType", e.EffectWeaponType);
    v("IncreaseBaseAttackValueTransformed", e.IncreaseBaseAttackValueTransformed);
    v("IsDoubleAttackActions", e.IsDoubleAttackActions);
    v("IncreaseMaxHPTransformed", e.IncreaseMaxHPTransformed);
    v("IncreaseMaxHPEvoked", e.IncreaseMaxHPEvoked);
    v("IsRangedOnly", e.IsRangedOnly);
    v("IncreaseAttackActions", e.IncreaseAttackActions);
    v("DecreaseMovementPct", e.DecreaseMovementPct);
    v("AbsoluteAttackDices", e.AbsoluteAttackDices);
    v("AbsoluteDefenseDices", e.AbsoluteDefenseDices);
}
