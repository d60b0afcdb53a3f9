/*
 * Applies one spell card to the squares and characters that LevelMoves picks for it.
 * HandleSpellEffects either refuses or spends a cast, shows it, and branches on the spell's
 * length: lasting spells are attached to their targets, immediate ones go on to ApplyImmediate.
 * Dice can be rolled beforehand with GetSpellDiceResult and handed in; either way the roll used
 * ends up in SpellDices and DiceResult, where the caller reads it after a RollDices answer.
 */
#include "characters/SpellHandler.h"

#include <cmath>

#include "board/IGameSceneCallbacks.h"
#include "board/Level.h"
#include "board/LevelActions.h"
#include "board/LevelMoves.h"
#include "board/LevelTurns.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterTurns.h"
#include "characters/DiceHelper.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "core/cards/GameCardSpell.h"

namespace {
using Results = SpellHandler::SpellHandlerResults;
using Lengths = GameCardSpell::SpellLengths;
using Dice = GVConsts::DiceTypes;

// A null target gets the enemy die; the hero die needs a target that is a hero.
Dice DefenseDieOf(const LevelCharacter* target) {
    return target && target->IsHero ? Dice::HeroDefense : Dice::EnemyDefense;
}

void Damage(LevelCharacter& target, LevelCharacter* attacker, int amount, const std::string& animation) {
    LevelTurns::Instance()->RemoveCharacterLife(target, attacker, amount, animation);
}

void HealAll(const std::vector<LevelCharacter*>& targets, int amount) {
    for (auto* t : targets) CharacterHealth::IncreaseCurrentHealthPoints(*t, amount, false);
}
} // namespace

std::optional<SpellHandlerDiceResult> SpellHandler::GetSpellDiceResult(const LevelCharacter& /*caster*/,
                                                                       const LevelCharacter* target,
                                                                       const GameCardSpell& spell) {
    if (spell.Length != Lengths::Immediate) return std::nullopt;
    const auto& e = spell.Effect;
    SpellHandlerDiceResult result;
    if (e.DirectDamageDices > 0) {
        result.SpellDices = DiceHelper::GetSpellRollingResult(e.DirectDamageDices, Dice::Attack, result.DiceResult);
    } else if (e.IncreaseLifePointsDices > 0) {
        result.SpellDices =
            DiceHelper::GetSpellRollingResult(e.IncreaseLifePointsDices, Dice::Attack, result.DiceResult);
    } else if (e.DirectDamageDicesDefense > 0) {
        result.SpellDices =
            DiceHelper::GetSpellRollingResult(e.DirectDamageDicesDefense, DefenseDieOf(target), result.DiceResult);
    } else {
        return std::nullopt;
    }
    return result;
}

// Fills SpellDices and DiceResult together, so the two describe the same roll. A prepared result
// with an empty dice list counts as none: its number is ignored and new dice are rolled.
void SpellHandler::RollOrTake(int dices, bool isDefense, const LevelCharacter* target,
                              const std::optional<SpellHandlerDiceResult>& given) {
    if (given && !given->SpellDices.empty()) {
        SpellDices = given->SpellDices;
        DiceResult = given->DiceResult;
        return;
    }
    SpellDices = DiceHelper::GetSpellRollingResult(dices, isDefense ? DefenseDieOf(target) : Dice::Attack, DiceResult);
}

// The refusal is decided before any state changes, so a refused cast leaves the cast count, Caster
// and Spell as they were.
SpellHandler::SpellHandlerResults SpellHandler::HandleSpellEffects(
    Level& level, LevelCharacter& caster, LevelCharacter* target, std::shared_ptr<GameCardSpell> spell,
    const std::optional<SpellHandlerDiceResult>& spellDiceResult) {
    // A return to normal form needs a transformed hero; otherwise it would transform the hero instead.
    if (spell->SpellType == GVConsts::SpellCardTypes::ReturnToNormalForm && !(target && target->IsTransformed))
        return Results::Refused;
    // ApplyImmediate reads the card from the Spell member, so it has to be set before the call at
    // the end.
    Caster = &caster;
    Spell = spell;
    // The count goes down to 0 and stays there; a card already at 0 is still cast.
    if (spell->CurrentCastCount > 0) --spell->CurrentCastCount;
    if (!spell->SfxPreName.empty()) IGameSceneCallbacks::Current().PlaySound(spell->SfxPreName);

    // Only the characters the spell really targets, never every occupant of the area.
    std::vector<LevelCharacter*> targets;
    const auto squares = LevelMoves::GetSpellTargetSquares(level, caster, target, *spell);
    // A square without a character adds no target but stays in the list of squares, which the cast
    // display receives as well.
    for (const auto& cell : squares) {
        if (cell.Character) targets.push_back(cell.Character.get());
    }
    CharacterEffects::ShowSpellCast(caster, *spell, squares, targets);
    // Range spells also mark squares that hold neither a character nor an item. The null test must
    // stay first, because the tests after it dereference the square.
    if (spell->Area == GameCardSpell::SpellAreas::Range) {
        for (const auto& cell : LevelMoves::GetSpellTargetSquares(level, caster, target, *spell)) {
            LevelSquare* square = level.GetSquare(cell.Row, cell.Col);
            if (square && !square->Character && !square->Item && !level.IsSquareEmpty(cell.Row, cell.Col))
                square->CreateEffectSpellTarget();
        }
    }

    switch (spell->Length) {
        case Lengths::Turns:
        case Lengths::UntilHurt:
        case Lengths::UntilEnemyVisible:
            // The three lasting lengths are attached in the same way. Their effect values are not
            // applied as immediate damage or healing here.
            for (auto* t : targets) CharacterTurns::AddSpellEffects(*t, *spell);
            if (spell->Effect.PassAndDamageEnemies > 0) IsAllowedMoreMovements = true;
            return Results::None;
        // A passive spell has been counted and shown by now, but nothing is applied to the
        // targets.
        case Lengths::Passive: return Results::None;
        case Lengths::Immediate: break;
    }
    return ApplyImmediate(level, caster, target, targets, spellDiceResult);
}

// The effects are tested in a fixed order and the first match ends the cast, so the order is part
// of the rules. A card with DirectDamage 5 and IncreaseLifePointsDirect 3 deals 5 damage and never
// reaches the healing.
SpellHandler::SpellHandlerResults SpellHandler::ApplyImmediate(Level& level, LevelCharacter& caster,
                                                               LevelCharacter* target,
                                                               const std::vector<LevelCharacter*>& targets,
                                                               const std::optional<SpellHandlerDiceResult>& given) {
    const auto& e = Spell->Effect;
    const std::string& animation = Spell->CharAnimation;
    if (e.DirectDamageDices > 0) {
        RollOrTake(e.DirectDamageDices, false, target, given);
        // One roll serves all targets: a result of 4 is dealt as 4 to each of them, not shared
        // out.
        for (auto* t : targets) Damage(*t, &caster, DiceResult, animation);
        return Results::RollDices;
    }
    // Must come before the plain damage test below, which would also match this card and skip the
    // defense roll.
    if (e.DirectDamage > 0 && e.DirectDamageDicesDefense > 0) {
        RollOrTake(e.DirectDamageDicesDefense, true, target, given);
        // The defense roll is taken off the fixed damage. With DirectDamage 6, a roll of 2 costs
        // each target 4, while a roll of 6 or more hurts nobody. RollDices is returned in both
        // cases, so the caller can show the dice even when the damage was fully defended.
        const int loss = e.DirectDamage - DiceResult;
        if (loss > 0)
            for (auto* t : targets) Damage(*t, &caster, loss, animation);
        return Results::RollDices;
    }
    if (e.DirectDamage > 0) {
        for (auto* t : targets) Damage(*t, &caster, e.DirectDamage, animation);
        return Results::None;
    }
    if (e.IncreaseLifePointsDices > 0) {
        RollOrTake(e.IncreaseLifePointsDices, false, target, given);
        HealAll(targets, DiceResult);
        return Results::RollDices;
    }
    if (e.IncreaseLifePointsDirect > 0) {
        HealAll(targets, e.IncreaseLifePointsDirect);
        return Results::None;
    }
    if (e.IncreaseAttackActions > 0) {
        for (auto* t : targets) CharacterTurns::IncreaseCurrentAttackActions(*t, e.IncreaseAttackActions);
        return Results::None;
    }
    if (e.IsRevealAndDisarmTraps) {
        // Traps are looked for by square, so the spell's squares are passed instead of the
        // characters in targets.
        LevelActions::DisarmTrapsInArea(level, caster, LevelMoves::GetSpellTargetSquares(level, caster, target, *Spell),
                                        animation, Spell->TargetEffects);
        return Results::None;
    }
    if (e.EvokeCreaturesCount >= 1) {
        std::vector<std::string> created;
        for (int i = 0; i < e.EvokeCreaturesCount; ++i) {
            auto id = IGameSceneCallbacks::Current().EvokeCreature(caster, e.EvokeEnemyType, e.EvokeCreatureTurns,
                                                                   Spell->TargetEffects, animation);
            // An empty id means that no creature came. The list then names only the newcomers,
            // which have to be told apart from the earlier creatures of this caster.
            if (!id.empty()) created.push_back(std::move(id));
        }
        // The earlier creatures go only when this evocation brought at least one new one.
        if (!created.empty()) LevelActions::RemoveEvokedCreatures(level, caster.CharId, created, false);
        return Results::None;
    }
    if (e.IncreaseLifePointsDirectEvoked > 0) {
        HealAll(targets, e.IncreaseLifePointsDirectEvoked);
        return Results::None;
    }
    if (e.KillEvokedForHPPct >= 1) {
        const int health = LevelActions::RemoveEvokedCreatures(level, caster.CharId, {}, true);
        // The caster gains a percentage of the health returned by the removal. Dividing by 100.0
        // keeps the fraction until the rounding: health 12 at 50 percent gives 6. In the default
        // rounding mode a half goes to the even number, so health 5 at 50 percent gives 2.5 and
        // heals 2.
        if (health > 0)
            CharacterHealth::IncreaseCurrentHealthPoints(
                caster, static_cast<int>(std::nearbyint(health / 100.0 * e.KillEvokedForHPPct)), true);
        return Results::None;
    }
    if (e.IsTransformToCreature) {
        // Only a hero can change form; with a null or other target the cast ends without effect.
        // The hero's present form decides the direction, which is why HandleSpellEffects checks a
        // return spell beforehand.
        if (auto* hero = dynamic_cast<Hero*>(target)) {
            if (hero->IsTransformed) {
                CharacterTurns::TransformToNormal(*hero, false);
            } else {
                CharacterTurns::TransformToCreature(*hero, *Spell);
            }
        }
        return Results::None;
    }
    if (e.JumpAndBackstabEnemy >= 1) {
        if (target) LevelActions::JumpAndBackstab(level, caster, *target, e.JumpAndBackstabEnemy, animation);
        return Results::None;
    }
    if (e.BothCharsDamageDirect > 0) {
        // The caster takes the same amount as each target, but with no attacker and an empty
        // animation name.
        Damage(caster, nullptr, e.BothCharsDamageDirect, {});
        for (auto* t : targets) Damage(*t, &caster, e.BothCharsDamageDirect, animation);
    } else if (e.IsDispellEffects) {
        for (auto* t : targets) CharacterTurns::DispelEffects(*t);
    }
    return Results::None;
}
