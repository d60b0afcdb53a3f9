/*
 * Keeps a character's turn state: the actions and steps left, the running item and spell effects,
 * and the countdowns of evoked and transformed characters. BeginTurn resets the counters, then
 * applies spell effects and expires those due; EndTurn expires those due at the end, runs the
 * countdowns and uses up what is left. In between, attacks, spells, searches and moves are
 * recorded by lowering those same counters. Damage from effects goes through the board when there
 * is one, and it can kill the character in the middle of a turn change.
 */
#include "characters/CharacterTurns.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "board/LevelTurns.h"
#include "characters/CharacterEffects.h"
#include "characters/CharacterHealth.h"
#include "characters/CharacterVisual.h"
#include "characters/Hero.h"
#include "characters/LevelCharacter.h"
#include "core/storage/ObjectHelper.h"
#include "engine/core/Log.h"

namespace {
using Lengths = GameCardSpell::SpellLengths;
using ItemTypes = GVConsts::ItemCardTypes;

bool IsAttackTurnItem(ItemTypes t) { return t == ItemTypes::IncreaseAttackTurnA || t == ItemTypes::IncreaseAttackTurnB; }
bool IsDefenseTurnItem(ItemTypes t) {
    return t == ItemTypes::IncreaseDefenseTurnA || t == ItemTypes::IncreaseDefenseTurnB;
}

// Health kept in proportion when the maximum changes with the form, never below 1 nor above the new maximum.
int ProportionalHealth(double fraction, int newMax) {
    // Half values round to the even number in the default rounding mode: 3 of 8 health carried to
    // a maximum of 12 is 4.5 and becomes 4. The cap is applied last, so a maximum of 0 gives 0
    // rather than 1.
    const int health = static_cast<int>(std::nearbyint(fraction * newMax));
    return std::min(std::max(1, health), newMax);
}

void DamageWithoutAttacker(LevelCharacter& character, int amount) {
    if (auto* turns = LevelTurns::Instance()) {
        turns->RemoveCharacterLife(character, nullptr, amount, {});
    } else {
        CharacterHealth::RemoveHealthPoints(character, nullptr, amount, {});
    }
}

// The kill bonus stored by a kill becomes an attack bonus for the turn that begins.
std::shared_ptr<GameCardSpell> KillBonusForThisTurn(const GameCardSpell& stored) {
    auto bonus = std::make_shared<GameCardSpell>(stored.SpellType);
    // The stored amount moves from the if-kill field to the plain attack field, so 2 stored dice
    // become 2 attack dice and the new entry does not count as a stored bonus.
    bonus->Effect.IncreaseAttackDicesIfKill = 0;
    bonus->Effect.IncreaseAttackDices = stored.Effect.IncreaseAttackDicesIfKill;
    bonus->Length = Lengths::Turns;
    // A single turn, counted at its end: EndTurn takes it from 1 to 0 and drops the bonus.
    bonus->LengthTurns = 1;
    bonus->IsRemoveAtEndTurn = true;
    return bonus;
}
} // namespace

void CharacterTurns::BeginTurn(LevelCharacter& character, bool levelHasPlayingEnemies) {
    character.Status = GVConsts::CharStatuses::Normal;
    character.SetHasCompletedMovement(false);
    character.HasMoved = false;
    character.HasBeenPassedOver = false;
    // Set before ClearSpellEffects, which adds to it: a double attack effect turns this 1 into 2.
    // Resetting afterwards would lose the extra actions.
    character.SetCurrentAttackOrSearchActions(1);
    if (!character.IsHero) character.SetCurrentMovementSteps(character.GetMaxMovementPoints());
    ClearItemEffects(character, false);
    ClearSpellEffects(character, false, levelHasPlayingEnemies);
}

// The countdowns may kill the character or change it back, and ConsumeAllActions comes last so
// that no earlier step leaves actions or movement over. Clearing the skip flag here makes it cost
// one turn.
void CharacterTurns::EndTurn(LevelCharacter& character, bool levelHasPlayingEnemies) {
    character.IsSkippingNextTurn = false;
    ClearItemEffects(character, true);
    ClearSpellEffects(character, true, levelHasPlayingEnemies);
    CheckEvocationTurns(character);
    CheckTransformationTurns(character);
    ConsumeAllActions(character);
}

bool CharacterTurns::IsTurnSkipped(const LevelCharacter& character) {
    if (character.IsSkippingNextTurn) return true;
    return std::any_of(character.SpellEffects.begin(), character.SpellEffects.end(),
                       [](const auto& spell) { return spell && spell->Effect.IsSkippingTurn; });
}

void CharacterTurns::ClearItemEffects(LevelCharacter& character, bool isEndTurn) {
    // An item marked for the end of the turn goes in EndTurn; one that is not lasts through the
    // others' turns and goes in the character's next BeginTurn. Empty entries go either way.
    std::erase_if(character.ItemEffects,
                  [&](const auto& item) { return !item || item->IsRemovedEndOfTurn() == isEndTurn; });
}

void CharacterTurns::ClearSpellEffects(LevelCharacter& character, bool isEndTurn, bool levelHasPlayingEnemies) {
    auto& effects = character.SpellEffects;
    // Runs backwards so that erasing an entry does not shift those still to be visited.
    for (int i = static_cast<int>(effects.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(effects.size())) continue;  // damage above may have changed the list
        // This copy of the pointer keeps the spell alive after its entry is erased, which the kill
        // bonus below relies on.
        auto spell = effects[static_cast<std::size_t>(i)];
        if (!spell) continue;
        if (!isEndTurn) {
            const auto& effect = spell->Effect;
            if (effect.DirectDamage > 0) {
                DamageWithoutAttacker(character, effect.DirectDamage);
                // Once the character is out of play, the remaining effects are neither applied nor
                // counted.
                if (!character.IsPlaying()) return;
            }
            if (effect.IncreaseLifePointsDirect > 0)
                CharacterHealth::IncreaseCurrentHealthPoints(character, effect.IncreaseLifePointsDirect, true);
            if (effect.IncreaseAttackDicesIfKill > 0) {
                // The bonus is added at the end of the list, where this backward pass does not
                // come again, so its single turn is still whole when the turn starts.
                effects.erase(effects.begin() + i);
                effects.push_back(KillBonusForThisTurn(*spell));
                continue;
            }
            if (effect.IsDoubleAttackActions) IncreaseCurrentAttackActions(character, 1);
            // A lasting effect with extra actions adds them once per turn start.
            if (effect.IncreaseAttackActions > 0) IncreaseCurrentAttackActions(character, effect.IncreaseAttackActions);
        }
        bool remove = false;
        // Tested at both ends of the turn: the effect stays while the level has playing enemies.
        if (spell->Length == Lengths::UntilEnemyVisible) {
            remove = !levelHasPlayingEnemies;
        } else if (spell->Length == Lengths::Turns && spell->IsRemoveAtEndTurn == isEndTurn) {
            // Counted at one end of the turn only, chosen by IsRemoveAtEndTurn: 2 becomes 1 and
            // stays, 1 becomes 0 and goes.
            remove = --spell->LengthTurns <= 0;
        }
        if (remove) effects.erase(effects.begin() + i);
    }
}

void CharacterTurns::DispelEffects(LevelCharacter& character) {
    character.ItemEffects.clear();
    character.SpellEffects.clear();
}

// The A and B items of a kind count as the same effect, so an active attack A keeps attack B out
// unless duplicates are allowed.
bool CharacterTurns::HasItemEffect(const LevelCharacter& character, const GameCardItem& item) {
    return std::any_of(character.ItemEffects.begin(), character.ItemEffects.end(), [&](const auto& active) {
        if (!active) return false;
        return active->ItemType == item.ItemType ||
               (IsAttackTurnItem(active->ItemType) && IsAttackTurnItem(item.ItemType)) ||
               (IsDefenseTurnItem(active->ItemType) && IsDefenseTurnItem(item.ItemType));
    });
}

bool CharacterTurns::AddItemEffects(LevelCharacter& character, const GameCardItem& item, bool allowDuplicates) {
    if (!allowDuplicates && HasItemEffect(character, item)) return false;
    auto copy = ObjectHelper<GameCardItem>::JSonClone(item);
    copy->Init();
    character.ItemEffects.push_back(std::move(copy));
    return true;
}

// Casting the same type again replaces the running effect instead of stacking with it. The effect
// is a copy because its LengthTurns is counted down, which must not use up the card's own.
void CharacterTurns::AddSpellEffects(LevelCharacter& character, const GameCardSpell& spell) {
    std::erase_if(character.SpellEffects, [&](const auto& active) { return active && active->SpellType == spell.SpellType; });
    auto copy = ObjectHelper<GameCardSpell>::JSonClone(spell);
    copy->Init();
    character.SpellEffects.push_back(std::move(copy));
}

bool CharacterTurns::HasSpellEffects(const LevelCharacter& character, const GameCardSpell& spell) {
    return std::any_of(character.SpellEffects.begin(), character.SpellEffects.end(),
                       [&](const auto& active) { return active && active->SpellType == spell.SpellType; });
}

void CharacterTurns::RemoveCastedSpell(LevelCharacter& character, const GameCardSpell& spell) {
    // Compares addresses, so other cards of the same type stay. The list may hold the last pointer
    // to the card, so the caller must not use `spell` afterwards unless it keeps its own pointer.
    std::erase_if(character.Spells, [&](const auto& own) { return own.get() == &spell; });
}

void CharacterTurns::SetHasAttacked(LevelCharacter& character) {
    if (character.CurrentAttackOrSearchActions() > 0)
        character.SetCurrentAttackOrSearchActions(character.CurrentAttackOrSearchActions() - 1);
    // Attacking after a move ends the movement; attacking first leaves the steps, so a character
    // may strike and then walk.
    if (character.HasMoved) {
        character.SetHasCompletedMovement(true);
        character.SetCurrentMovementSteps(0);
    }
}

void CharacterTurns::SetHasCastSpell(LevelCharacter& character, bool isAllowedMoreMovements) {
    if (character.CurrentAttackOrSearchActions() > 0)
        character.SetCurrentAttackOrSearchActions(character.CurrentAttackOrSearchActions() - 1);
    if (!isAllowedMoreMovements && character.HasMoved) {
        character.SetHasCompletedMovement(true);
        character.SetCurrentMovementSteps(0);
    }
}

void CharacterTurns::SetHasSearchedArea(LevelCharacter& character) {
    // A search costs an action but leaves the movement alone, even after a move.
    if (character.CurrentAttackOrSearchActions() > 0)
        character.SetCurrentAttackOrSearchActions(character.CurrentAttackOrSearchActions() - 1);
    CharacterEffects::SearchedAreaFeedback(character);
}

void CharacterTurns::SetHasSearchedItem(LevelCharacter& character) { CharacterEffects::SearchedItemFeedback(character); }

void CharacterTurns::SetHasUsedItem(LevelCharacter&) {}

void CharacterTurns::SetHasMoved(LevelCharacter& character) { character.HasMoved = true; }

void CharacterTurns::SetMoveComplete(LevelCharacter& character) {
    character.SetHasCompletedMovement(true);
    character.HasMoved = true;
    character.SetCurrentMovementSteps(0);
}

void CharacterTurns::ConsumeAllActions(LevelCharacter& character) {
    SetMoveComplete(character);
    character.SetCurrentAttackOrSearchActions(0);
}

void CharacterTurns::IncreaseCurrentAttackActions(LevelCharacter& character, int increaseActions) {
    character.SetCurrentAttackOrSearchActions(character.CurrentAttackOrSearchActions() + increaseActions);
}

void CharacterTurns::IncreaseCurrentMovementSteps(LevelCharacter& character, int increaseSteps) {
    character.SetCurrentMovementSteps(character.CurrentMovementSteps() + increaseSteps);
}

void CharacterTurns::CheckEvocationTurns(LevelCharacter& character) {
    try {
        // With 0 there is no countdown, so such characters leave here. With 3, the first two turn
        // ends count down to 2 and 1, and the third deals damage equal to the remaining health.
        if (character.EvocationTurns <= 0) return;
        if (--character.EvocationTurns > 0) return;
        DamageWithoutAttacker(character, character.CurrentHealthPoints());
        if (auto* turns = LevelTurns::Instance()) turns->CheckLevel(&character);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void CharacterTurns::CheckTransformationTurns(LevelCharacter& character) {
    try {
        auto* hero = dynamic_cast<Hero*>(&character);
        if (!hero || hero->TransformationTurns <= 0) return;
        if (--hero->TransformationTurns > 0) return;
        TransformToNormal(*hero, true);
        CharacterEffects::CreateSquareParticle(*hero, nullptr, "EffectRitualBlueLight", {});
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Error: ") + e.what());
    }
}

void CharacterTurns::TransformToCreature(Hero& hero, const GameCardSpell& spell) {
    // Read before the form changes, since the maximum it is measured against changes too. At 50
    // percent, a creature with a maximum of 9 starts at 4.5, rounded to 4.
    const double pct = hero.GetCurrentHealthPct();
    hero.IsTransformed = true;
    hero.TransformationCreature = spell.Effect.TransformToCreatureType;
    hero.TransformationEffect = std::make_shared<GameCardSpellEffect>(spell.Effect);
    hero.TransformationTurns = spell.Effect.TransformTurns;
    CharacterVisual::Rebuild(hero, TRANSFORM_TIME);
    hero.SetCurrentHealthPoints(ProportionalHealth(pct / 100.0, hero.GetMaxHealthPoints()));
    hero.SetCurrentMovementSteps(0);
}

void CharacterTurns::TransformToNormal(Hero& hero, bool isShortTransform) {
    // Taken while the creature's maximum still applies. A maximum of 0 gives the fraction 0, which
    // ProportionalHealth lifts to 1 health as long as the normal maximum is at least 1.
    const int max = hero.GetMaxHealthPoints();
    const double fraction = max <= 0 ? 0.0 : static_cast<double>(hero.CurrentHealthPoints()) / max;
    hero.IsTransformed = false;
    hero.TransformationEffect.reset();
    hero.TransformationTurns = 0;
    CharacterVisual::Rebuild(hero, isShortTransform ? SHORT_TRANSFORM_TIME : TRANSFORM_TIME);
    hero.SetCurrentHealthPoints(ProportionalHealth(fraction, hero.GetMaxHealthPoints()));
    hero.SetCurrentMovementSteps(0);
}
