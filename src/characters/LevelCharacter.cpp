/*
 * Works out what a character can do from its base values and its lists of cards, and carries that
 * state through loading, a new game and saving. Dice, movement, health and the percentages are
 * computed anew on each call, so a change to a list counts at once. The setters of the turn state
 * report to optional hooks in CharacterServices. Counters of active spell effects travel in
 * separate saved lists, which Init puts back after the cards have initialised themselves.
 */
#include "characters/LevelCharacter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "characters/CardsHelper.h"
#include "characters/CharacterServices.h"
#include "board/LevelHelper.h"
#include "core/LogHelper.h"
#include "core/records/DataBounds.h"
#include "engine/core/Random.h"

namespace {

using Attack = GVConsts::AttackTypes;
using Cat = GVConsts::EquipCategories;
using Status = GVConsts::CharStatuses;

// The terms of the cards added to `start`, in the cards' order.
template <class List, class Term, class T = int>
T SumOf(const List& cards, Term term, T start = T{}) {
    // The type of `start` decides the type of the sum: percentage terms need a float start, since
    // an int sum would cut off their fractions. Null cards are skipped here, so a term may take
    // its card by reference.
    T sum = start;
    for (const auto& card : cards)
        if (card) sum += term(*card);
    return sum;
}

// Terms that only add: a negative value is skipped, never subtracted.
int AtLeastZero(int value) { return value >= 0 ? value : 0; }
int Positive(int value) { return value > 0 ? value : 0; }
// Turns a percentage into a fraction: 25 becomes 0.25.
float PositivePct(float value) { return value > 0 ? value / 100.0f : 0.0f; }

// The order of the cards decides, not the size of the value: with 2 before 5 the result is 2. The
// call to front() only names the return type and is never evaluated, so an empty list is fine and
// gives 0.
template <class List, class Value>
auto FirstPositive(const List& cards, Value value) -> decltype(value(*cards.front())) {
    for (const auto& card : cards)
        if (card && value(*card) > 0) return value(*card);
    return 0;
}

template <class List, class Test>
bool AnyOf(const List& cards, Test test) {
    return std::any_of(cards.begin(), cards.end(), [&](const auto& card) { return card && test(*card); });
}

void ResetSpellsForNewGame(const LevelCharacter::SpellList& spells) {
    for (const auto& spell : spells)
        if (spell) spell->InitForNewGame();
}

} // namespace

// Each new character starts with an id of its own; a saved one replaces it when Fields reads
// "cid".
LevelCharacter::LevelCharacter() : CharId(eng::Uuid::NewV4()) {}

// --- state

void LevelCharacter::SetCurrentAttackOrSearchActions(int value) {
    // The value is stored before the refresh, so the hook sees the new state. The two setters
    // below keep the same order.
    _currentAttackOrSearchActions = value;
    RefreshActions();
}

void LevelCharacter::SetCurrentMovementSteps(int value) {
    _currentMovementSteps = value;
    RefreshActions();
}

void LevelCharacter::SetHasCompletedMovement(bool value) {
    _hasCompletedMovement = value;
    RefreshActions();
}

// The hook may be unset. A standard exception from it is logged and goes no further, so a setter
// called in the middle of InitForNewGame or PrepareForSave does not cut off the resets that
// follow.
void LevelCharacter::RefreshActions() {
    if (!CharacterServices::UpdateCharacterActions) return;
    try {
        CharacterServices::UpdateCharacterActions(*this);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error updating actions: ") + error.what());
    }
}

void LevelCharacter::SetIsSelected(bool value) {
    // Compared before the assignment; selecting an already selected character therefore sends no
    // message.
    const bool changed = value != _isSelected;
    _isSelected = value;
    // A deselection also stops the footsteps this character owns, so the scene hears of every one.
    if ((changed || !value) && CharacterServices::UpdateSelectionMarker)
        CharacterServices::UpdateSelectionMarker(*this, value);
}

// --- life cycle

void LevelCharacter::Init() {
    // Only empty texts are filled in, so a name that was loaded or given stays.
    if (Name.empty()) Name = GetCharacterName();
    if (Description.empty()) Description = GetCharacterDescription();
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
    // Must come after the Init of the spell effects, which brings back the table values; done
    // earlier, the restored counters would be overwritten.
    RestoreEffectCounters();
    SpriteRotation = NormalisedRotation(SpriteRotation);
}

// Rounds to the nearest quarter turn and gives each direction a single value: 0, 90, 180 or -90.
// So 450 becomes 90, 270 becomes -90, and -100 rounds to -1 quarter, which counts as 3 and gives
// -90. IsBackStabbing relies on this, because it compares rotations for exact equality.
float LevelCharacter::NormalisedRotation(float degrees) {
    // Infinity and NaN have no nearest quarter, and rounding them to an integer has no defined
    // result.
    if (!std::isfinite(degrees)) return 0;
    // Quarter turns counted 0..3, the third being -90.
    const int quarters = ((static_cast<int>(std::lround(std::fmod(degrees, 360.0f) / 90.0f)) % 4) + 4) % 4;
    return quarters == 3 ? -90.0f : static_cast<float>(quarters * 90);
}

void LevelCharacter::InitAsset() {
    if (!IsPlaying()) return;
    // A scale of 0 counts as not set.
    if (visualScale == 0) visualScale = DEFAULT_VISUAL_SCALE;
    if (CharacterServices::BuildFigure) CharacterServices::BuildFigure(*this);
    // Comes after the figure is built, because a hero's held items hang from the hand points of
    // the figure.
    InitEquipmentVisual();
}

void LevelCharacter::InitForNewGame(bool isStatsRestored) {
    // Death outlasts the start of a new game only in hardcore mode.
    if (Status != Status::Dead || !CharacterServices::Hardcore()) Status = Status::Normal;
    // The defaults must be in the list before health is refilled: GetMaxHealthPoints counts only
    // the cards in Equipments and does not add defaults itself.
    AddDefaultEquipment(Equipments);
    SpriteRotation = 0;
    // Health of 0 is what PrepareForSave leaves behind, so a saved character starts full even
    // without isStatsRestored.
    if (isStatsRestored || _currentHealthPoints == 0) _currentHealthPoints = GetMaxHealthPoints();
    IsRemovedFromLevel = false;
    SetIsSelected(false);
    SetCurrentAttackOrSearchActions(0);
    SetHasCompletedMovement(false);
    HasMoved = false;
    SetCurrentMovementSteps(0);
    IsSkippingNextTurn = false;
    SpellEffects.clear();
    ItemEffects.clear();
    // The list must be empty before AddFixedSpells, since a hero receives its spells only when it
    // has none.
    Spells.clear();
    AddFixedSpells();
    ResetSpellsForNewGame(Spells);
}

void LevelCharacter::PrepareForSave(bool isQuestCompleted) {
    // The dead lose their items. This has to be tested before the next statement, which may turn
    // the dead back to Normal.
    if (Status == Status::Dead) Items.clear();
    else Status = Status::Normal;
    if (!CharacterServices::Hardcore()) Status = Status::Normal;
    // A completed quest brings back even the hardcore dead and takes the items of the living too.
    if (isQuestCompleted) {
        Status = Status::Normal;
        Items.clear();
    }
    SpriteRotation = 0;
    IsRemovedFromLevel = false;
    SetIsSelected(false);
    // The 0 is a mark, not a death: InitForNewGame reads it as an order to fill up health.
    _currentHealthPoints = 0;
    SetCurrentAttackOrSearchActions(0);
    SetHasCompletedMovement(false);
    HasMoved = false;
    SetCurrentMovementSteps(0);
    IsSkippingNextTurn = false;
    // The flag, the effect and the turns belong together and are reset together; the dice,
    // movement and health sums add the effect's values only while the flag is set.
    IsTransformed = false;
    TransformationEffect = nullptr;
    TransformationTurns = 0;
    SpellEffects.clear();
    ItemEffects.clear();
    // Default cards are not kept, since AddDefaultEquipment supplies them again for each category
    // that holds no card.
    RemoveDefaultEquipment();
}

// Works on the list it is given, so it serves both the worn equipment and the temporary copy used
// for counting dice. A card already in the category, bought or default, blocks the default, so
// repeated calls add no second one. There are no defaults for other categories.
void LevelCharacter::AddDefaultEquipment(EquipmentList& equips) const {
    const auto holds = [&](Cat category) {
        return AnyOf(equips, [&](const GameCardEquipment& card) { return card.EquipmentCategory == category; });
    };
    if (!holds(Cat::Weapon))
        if (auto weapon = GetDefaultAttackWeapon()) equips.push_back(weapon);
    if (!holds(Cat::Armor))
        if (auto armor = GetDefaultDefenseArmor()) equips.push_back(armor);
}

void LevelCharacter::RemoveDefaultEquipment() {
    // Null entries are left in the list; the sums and searches over it skip them.
    std::erase_if(Equipments, [](const auto& card) { return card && card->IsHeroDefault; });
}

// --- dice counts

LevelCharacter::EquipmentList LevelCharacter::EquipmentWithDefaults() const {
    // Copies the list but shares the cards, so adding defaults for a count leaves Equipments
    // itself unchanged.
    EquipmentList working = Equipments;
    AddDefaultEquipment(working);
    return working;
}

// Without a target there is no backstab bonus in the count.
int LevelCharacter::GetCurrentAttackDices() const { return GetCurrentAttackDices(nullptr, true, Attack::Melee); }

int LevelCharacter::GetCurrentAttackDices(Attack attackType) const {
    return GetCurrentAttackDices(nullptr, true, attackType);
}

int LevelCharacter::GetCurrentAttackDices(const LevelCharacter* targetChar, Attack attackType) const {
    return GetCurrentAttackDices(targetChar, true, attackType);
}

int LevelCharacter::GetCurrentAttackDices(const LevelCharacter* targetChar, bool isInGame, Attack attackType) const {
    return CountDice(targetChar, isInGame, attackType, true);
}

int LevelCharacter::GetCurrentDefenseDices(Attack attackType) const {
    return GetCurrentDefenseDices(nullptr, true, attackType);
}

int LevelCharacter::GetCurrentDefenseDices(const LevelCharacter* attackerChar, Attack attackType) const {
    return GetCurrentDefenseDices(attackerChar, true, attackType);
}

int LevelCharacter::GetCurrentDefenseDices(const LevelCharacter* attackerChar, bool isInGame,
                                           Attack attackType) const {
    return CountDice(attackerChar, isInGame, attackType, false);
}

// Adds up in order: cards, backstab, item effects, spell effects, passive abilities,
// transformation. A weapon with 3 absolute dice, a card with an increase of 1, a backstab bonus of
// 1 and a curse of -2 give 3 + 1 + 1 - 2 = 3 attack dice. Only the first absolute card value
// counts, while the increases of all cards are added.
int LevelCharacter::CountDice(const LevelCharacter* other, bool isInGame, Attack attackType, bool isAttack) const {
    const auto working = EquipmentWithDefaults();
    const int custom = isAttack ? CustomAttackDice : CustomDefenseDice;
    int dice = custom;
    // A positive custom count replaces the absolute values and increases of the cards; the
    // backstab bonus and the effects below still add to it.
    if (custom <= 0) {
        dice = FirstPositive(working, [&](const GameCardEquipment& card) {
            return isAttack ? card.Effect.AttackDiceAbsolute : card.Effect.DefenseDiceAbsolute;
        });
        dice += SumOf(working, [&](const GameCardEquipment& card) {
            return AtLeastZero(isAttack ? card.Effect.AttackDiceIncrease : card.Effect.DefenseDiceIncrease);
        });
    }
    // The other character counts only for an attacker standing behind its target.
    if (isAttack && other && IsBackStabbing(other))
        dice += SumOf(working, [](const GameCardEquipment& card) {
            return AtLeastZero(card.Effect.BackstabAttackDiceIncrease);
        });

    // Out of the game only the cards, the backstab bonus and the transformation count.
    if (isInGame) {
        // One-turn items do nothing while the character is transformed, but its spell effects
        // still apply.
        if (!IsTransformed)
            dice += SumOf(ItemEffects, [&](const GameCardItem& item) {
                return AtLeastZero(isAttack ? item.IncreaseAttackDiceOneTurn : item.IncreaseDefenseDiceOneTurn);
            });
        for (const auto& spell : SpellEffects) {
            if (!spell) continue;
            const auto& effect = spell->Effect;
            // Curses carry negative values: they lower the dice, down to the minimum below.
            dice += isAttack ? effect.IncreaseAttackDices : effect.IncreaseDefenseDices;
            // The same field raises attack and defence alike, so it is added whichever count is
            // asked for.
            dice += AtLeastZero(effect.IncreaseAttackDefenseDiceEvoked);
            const int absolute = isAttack ? effect.AbsoluteAttackDices : effect.AbsoluteDefenseDices;
            // Ends the whole count: the dice gathered so far, later effects, abilities and the
            // transformation are all dropped. The first effect with an absolute value wins, and
            // being positive it needs no minimum.
            if (absolute > 0) return absolute;
        }
        // Asked once before the loop, as the answer does not depend on the ability.
        const bool isNearEvoked = CharacterServices::IsNextToEvokedCreature &&
                                  CharacterServices::IsNextToEvokedCreature(*this);
        for (const auto& ability : GetPassiveAbilities()) {
            const auto& effect = ability->Effect;
            if (IsTransformed) {
                // While transformed, an ability contributes this attack bonus and nothing else.
                if (isAttack) dice += effect.IncreaseBaseAttackValueTransformed;
                continue;
            }
            if (isAttack) {
                const int maxHealth = GetMaxHealthPoints();
                // The limit is inclusive: 3 of 10 health is exactly 30 percent and earns the
                // bonus, 4 of 10 does not. A maximum of 0 or less counts as low health, which also
                // avoids dividing by zero.
                if (effect.IncreaseAttackDiceUnder30PctHP > 0 &&
                    (maxHealth <= 0 ||
                     static_cast<float>(_currentHealthPoints) * 100.0f / static_cast<float>(maxHealth) <= 30.0f))
                    dice += effect.IncreaseAttackDiceUnder30PctHP;
                dice += AtLeastZero(effect.IncreaseAttackDices);
            } else {
                // The one place where the attack type changes the count. Skipping the ability here
                // also skips its bonus for standing near an evoked creature.
                if (effect.IsRangedOnly && attackType == Attack::Melee) continue;
                dice += AtLeastZero(effect.IncreaseDefenseDices);
            }
            if (effect.IncreaseDefenseAttackDicesNearEvoked > 0 && isNearEvoked)
                dice += effect.IncreaseDefenseAttackDicesNearEvoked;
        }
    }
    // Stands outside the in-game block, so both kinds of count include it. The values may be
    // negative.
    if (IsTransformed && TransformationEffect)
        dice += isAttack ? TransformationEffect->TransformAtkValue : TransformationEffect->TransformDefValue;
    // Curses and negative transformation values cannot take away the last die.
    return std::max(dice, 1);
}

// The attacker is behind when the direction from it to the target is the direction the target
// itself faces. The equality is exact, so SpriteRotation must hold one of the quarter turns that
// NormalisedRotation produces.
bool LevelCharacter::IsBackStabbing(const LevelCharacter* targetChar) const {
    if (!targetChar) return false;
    const int facing = LevelHelper::GetCharacterRotation(Row, Col, targetChar->Row, targetChar->Col);
    return static_cast<float>(facing) == targetChar->SpriteRotation;
}

// Works through the spell effects in list order, and the order changes the result: from 8 steps,
// an increase of 2 followed by doubling gives 20, doubling followed by the increase gives 18.
int LevelCharacter::GetMaxMovementPoints() const {
    int moves = BaseMovePoints;
    for (const auto& card : Equipments) {
        if (!card) continue;
        moves += AtLeastZero(card->Effect.IncreaseMovementCount) - Positive(card->Effect.DecreaseMovementCount);
    }
    moves += SumOf(GetPassiveAbilities(),
                   [](const GameCardSpell& spell) { return AtLeastZero(spell.Effect.IncreaseMovementStepsCount); });
    for (const auto& spell : SpellEffects) {
        if (!spell) continue;
        const auto& effect = spell->Effect;
        moves += AtLeastZero(effect.IncreaseMovementStepsCount) - AtLeastZero(effect.DecreaseMovementSteps);
        // Doubles all that has been gathered so far, including cards and abilities, but not the
        // effects still to come.
        if (effect.IsDoubleMovementDices) moves *= 2;
        // The percentage is taken from the running sum, so several reductions compound: 50 percent
        // twice takes 16 steps to 8 and then to 4.
        if (effect.DecreaseMovementPct > 0)
            // Rounded to the nearest, halves to even (the default rounding mode).
            moves -= static_cast<int>(std::nearbyint(static_cast<float>(moves) / 100.0f *
                                                     static_cast<float>(effect.DecreaseMovementPct)));
    }
    // Added after the loop, so doubling and percentage reductions do not touch it. The result
    // still never falls below one step.
    if (IsTransformed && TransformationEffect) moves += TransformationEffect->TransformMovementValue;
    return std::max(moves, 1);
}

// --- other sums and firsts

int LevelCharacter::GetCurrentDisarmTrapDiceCount() const {
    return BaseDisarmTrapsDiceCount + SumOf(GetPassiveAbilities(), [](const GameCardSpell& spell) {
               return AtLeastZero(spell.Effect.IncreaseDisarmTrapDiceCount);
           });
}

// The percentages are added, not multiplied: abilities of 50 and 25 give 1.75. Without any the
// factor is 1, which leaves an amount unchanged.
float LevelCharacter::GetDisarmTrapsGoldFactor() const {
    float factor = 1.0f;
    for (const auto& ability : GetPassiveAbilities()) factor += PositivePct(ability->Effect.IncreaseDisarmGoldFactor);
    return factor;
}

int LevelCharacter::GetCurrentMaxItemsCount() const {
    return BaseMaxItemsCount + SumOf(Equipments, [](const GameCardEquipment& card) {
               return AtLeastZero(card.Effect.IncreaseMaxItemsCount);
           });
}

bool LevelCharacter::HasSpaceForMoreItems() const {
    // A transformed character has no space, whatever its count of items.
    return !IsTransformed && static_cast<int>(Items.size()) < GetCurrentMaxItemsCount();
}

int LevelCharacter::GetCurrentAttackRange() const {
    constexpr int DefaultRange = 5;
    if (IsTransformed) return DefaultRange;
    // Reads the worn list without adding defaults. The first card with a positive range decides,
    // even when a later one reaches further.
    const int range = FirstPositive(Equipments, [](const GameCardEquipment& card) { return card.Effect.RangeSize; });
    return range > 0 ? range : DefaultRange;
}

std::string LevelCharacter::GetCurrentProjectile() const {
    if (!IsTransformed)
        for (const auto& card : Equipments)
            if (card && !card->Effect.ProjectileType.empty()) return card->Effect.ProjectileType;
    return GVConsts::Particles::ProjectileChaos;
}

// Looks at the first weapon only. A wand or bow used without a projectile gets the melee sound, as
// does a weapon without a sound name.
std::string LevelCharacter::GetWeaponSfx(bool hasProjectile) const {
    if (!IsTransformed)
        for (const auto& card : Equipments) {
            if (!card || card->EquipmentCategory != Cat::Weapon) continue;
            const auto sub = card->EquipmentSubCategory;
            const bool needsProjectile =
                sub == GVConsts::EquipSubCategories::Wand || sub == GVConsts::EquipSubCategories::Bow;
            if (!card->SfxName.empty() && (hasProjectile || !needsProjectile)) return card->SfxName;
            break;
        }
    return "sfx-attack-melee1";
}

std::string LevelCharacter::GetHurtSfx() const { return IsTransformed ? "sfx-char-monster-hurt1" : SfxHurtName; }

std::string LevelCharacter::GetDeathSfx() const { return IsTransformed ? "sfx-char-monster-die7" : SfxDeathName; }

// A worn card comes before the default, and only armor and weapons have a default. For other
// categories the result may be null, so callers must test it.
std::shared_ptr<GameCardEquipment> LevelCharacter::GetCurrentEquipmentByCategory(Cat category) const {
    for (const auto& card : Equipments)
        if (card && card->EquipmentCategory == category) return card;
    if (category == Cat::Armor) return GetDefaultDefenseArmor();
    if (category == Cat::Weapon) return GetDefaultAttackWeapon();
    return nullptr;
}

// A fraction, not a multiplier: cards of 25 and 10 give 0.35. GetSearchResult adds the 1 itself.
float LevelCharacter::GetCurrentLuckFactor() const {
    return SumOf(Equipments, [](const GameCardEquipment& card) { return PositivePct(card.Effect.IncreaseLuckFactor); },
                 0.0f);
}

// Takes the first positive chance and does not add up the cards. The value stays a percentage,
// unlike the luck and gold factors.
float LevelCharacter::GetAttackStunPct() const {
    for (const auto& card : Equipments)
        if (card && card->Effect.TargetSkipTurnPct > 0) return card->Effect.TargetSkipTurnPct;
    return 0.0f;
}

// The three sources are added without an upper limit, so the sum can pass 100.
int LevelCharacter::GetDodgePct() const {
    const auto spellTerm = [](const GameCardSpell& spell) { return AtLeastZero(spell.Effect.IncreaseDodgePct); };
    return SumOf(Equipments, [](const GameCardEquipment& card) { return AtLeastZero(card.Effect.IncreaseDodgePct); }) +
           SumOf(SpellEffects, spellTerm) + SumOf(GetPassiveAbilities(), spellTerm);
}

// Draws on spell effects and abilities only; worn cards have no part in it.
int LevelCharacter::GetCriticalPct() const {
    const auto term = [](const GameCardSpell& spell) { return AtLeastZero(spell.Effect.IncreaseCriticalPct); };
    return SumOf(SpellEffects, term) + SumOf(GetPassiveAbilities(), term);
}

int LevelCharacter::GetMissPct() const {
    const auto term = [](const GameCardSpell& spell) { return AtLeastZero(spell.Effect.IncreaseMissPct); };
    return SumOf(SpellEffects, term) + SumOf(GetPassiveAbilities(), term);
}

int LevelCharacter::GetDamageToNearPct() const {
    return FirstPositive(GetPassiveAbilities(), [](const GameCardSpell& spell) { return spell.Effect.DealPctDamageToNear; });
}

// Searches all spells of the character, not just the passive ones as GetDamageToNearPct does.
int LevelCharacter::GetIncreaseEvokedHP() const {
    return FirstPositive(Spells, [](const GameCardSpell& spell) { return spell.Effect.IncreaseMaxHPEvoked; });
}

// Starts at 1, so the result can be used directly as a multiplier.
float LevelCharacter::GetCurrentGoldFactor() const {
    return SumOf(Equipments, [](const GameCardEquipment& card) { return PositivePct(card.Effect.IncreaseGoldFactor); },
                 1.0f);
}

bool LevelCharacter::CanPassOverEnemies() const {
    return AnyOf(SpellEffects, [](const GameCardSpell& spell) { return spell.Effect.PassAndDamageEnemies > 0; });
}

// Tests the same field as CanPassOverEnemies, so the damage is positive whenever passing is
// allowed and 0 otherwise.
int LevelCharacter::GetPassOverEnemiesDamage() const {
    return FirstPositive(SpellEffects, [](const GameCardSpell& spell) { return spell.Effect.PassAndDamageEnemies; });
}

bool LevelCharacter::CanPassOverTraps() const {
    return AnyOf(SpellEffects, [](const GameCardSpell& spell) { return spell.Effect.IsPassOverTraps; });
}

bool LevelCharacter::HasDoubleDamage() const {
    return AnyOf(SpellEffects, [](const GameCardSpell& spell) { return spell.Effect.IsDoubleDamage; });
}

bool LevelCharacter::IsImmuneToMagic() const {
    return AnyOf(SpellEffects, [](const GameCardSpell& spell) { return spell.Effect.IsImmuneToMagic; });
}

bool LevelCharacter::IsAttackDiagonalAllowed() const {
    // Comes before the other tests, so a natural diagonal attack holds even when the character is
    // transformed or has no actions left.
    if (HasNaturalDiagonalAttack()) return true;
    if (IsTransformed || !HasAttackOrSearchActions()) return false;
    return AnyOf(Equipments, [](const GameCardEquipment& card) { return card.Effect.IsAllowDiagonalAttack; });
}

bool LevelCharacter::IsAttackRangedAllowed() const {
    // Ranged attack depends on the cards, which do not count while transformed, and on an action
    // still being available.
    if (IsTransformed || !HasAttackOrSearchActions()) return false;
    return AnyOf(Equipments, [](const GameCardEquipment& card) { return card.Effect.IsAllowRangedAttack; });
}

LevelCharacter::SpellList LevelCharacter::GetCastableSpells(bool includePassive) const {
    // The only spell on offer while transformed is the one that ends the transformation.
    if (IsTransformed) return {CardsHelper::GetReturnToNormalSpell()};
    SpellList castable;
    for (const auto& spell : Spells)
        if (spell && !spell->IsPassiveAbility()) castable.push_back(spell);
    // A second pass keeps the passive spells behind the others, so the positions of the castable
    // ones are the same with or without them.
    if (includePassive)
        for (const auto& spell : Spells)
            if (spell && spell->IsPassiveAbility()) castable.push_back(spell);
    return castable;
}

// An exact match returns at once, wherever it stands in the list. A negative KeyType fits any lock
// and is used only when there is no exact match; among several such items the last one is taken.
// The result is null when neither is found.
std::shared_ptr<GameCardItem> LevelCharacter::GetItemByRequiredKey(int requiredKeyType) const {
    std::shared_ptr<GameCardItem> universal;
    for (const auto& item : Items) {
        if (!item) continue;
        if (item->KeyType == requiredKeyType) return item;
        if (item->KeyType < 0) universal = item;
    }
    return universal;
}

// Null entries are left out here, which is why callers may use the abilities without testing them.
// The list is new on each call, but the cards in it are shared with Spells.
LevelCharacter::SpellList LevelCharacter::GetPassiveAbilities() const {
    SpellList abilities;
    for (const auto& spell : Spells)
        if (spell && spell->IsPassiveAbility()) abilities.push_back(spell);
    return abilities;
}

// --- health

int LevelCharacter::GetMaxHealthPoints() const {
    // Adds cards, abilities and the transformation to the base value. There is no lower limit, so
    // code that divides by the result has to test for 0 or less first.
    int health = BaseHealthPoints;
    health += SumOf(Equipments,
                    [](const GameCardEquipment& card) { return AtLeastZero(card.Effect.IncreaseMaxLifeAmount); });
    health += SumOf(GetPassiveAbilities(), [&](const GameCardSpell& spell) {
        return AtLeastZero(spell.Effect.IncreaseMaxHP) +
               (IsTransformed ? AtLeastZero(spell.Effect.IncreaseMaxHPTransformed) : 0);
    });
    if (IsTransformed && TransformationEffect) health += TransformationEffect->TransformHPValue;
    return health;
}

float LevelCharacter::GetCurrentHealthPct() const {
    const int maxHealth = GetMaxHealthPoints();
    if (maxHealth <= 0) return 0.0f;
    return static_cast<float>(_currentHealthPoints) * 100.0f / static_cast<float>(maxHealth);
}

// --- saved form

void LevelCharacter::StoreEffectCounters() {
    // Builds three lists that run parallel to SpellEffects. A null effect still gets an entry of
    // 0, because RestoreEffectCounters matches the values by position.
    savedTurnsLeft_.clear();
    savedDefendsLeft_.clear();
    savedKillBonus_.clear();
    for (const auto& spell : SpellEffects) {
        savedTurnsLeft_.push_back(spell ? spell->LengthTurns : 0);
        savedDefendsLeft_.push_back(spell ? spell->Effect.DefendNextAttacks : 0);
        // A kill bonus already turned into its one-turn attack bonus: the table would turn it back.
        const bool isConvertedKillBonus = spell && spell->Effect.IncreaseAttackDicesIfKill == 0 &&
                                          GameCardSpell(spell->SpellType).Effect.IncreaseAttackDicesIfKill > 0;
        // The 0 marks an effect without a converted bonus, and restoring leaves such an effect
        // alone.
        savedKillBonus_.push_back(isConvertedKillBonus ? spell->Effect.IncreaseAttackDices : 0);
    }
}

void LevelCharacter::RestoreEffectCounters() {
    const auto restore = [&](const std::vector<int>& values, auto apply) {
        if (values.size() != SpellEffects.size()) return;  // not saved with this list: keep the table values
        for (std::size_t i = 0; i < values.size(); ++i)
            if (SpellEffects[i]) apply(*SpellEffects[i], values[i]);
    };
    // The bonus has to come first: it sets the length to one turn, and the saved number of turns
    // then replaces that.
    restore(savedKillBonus_, [](GameCardSpell& spell, int bonus) {
        if (bonus <= 0) return;
        spell.Effect.IncreaseAttackDicesIfKill = 0;
        spell.Effect.IncreaseAttackDices = bonus;
        spell.Length = GameCardSpell::SpellLengths::Turns;
        spell.LengthTurns = 1;
        spell.IsRemoveAtEndTurn = true;
    });
    restore(savedTurnsLeft_, [](GameCardSpell& spell, int turns) { spell.LengthTurns = turns; });
    restore(savedDefendsLeft_, [](GameCardSpell& spell, int defends) { spell.Effect.DefendNextAttacks = defends; });
    // Once applied the lists are emptied, so a later Init cannot put old counters on effects that
    // have changed since.
    savedTurnsLeft_.clear();
    savedDefendsLeft_.clear();
    savedKillBonus_.clear();
}

// The same calls serve reading and writing, and the short keys are the format of the saves:
// changing one loses the value stored under it.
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
    // Init fills an empty description from GetCharacterDescription.
    v.NotSaved("Description", Description);
    v("ccad", CustomAttackDice);
    v("ccdd", CustomDefenseDice);
    v("spcds", RewardCardId);
    v("gpk", GoldPerKill);
    v("bhp", BaseHealthPoints);
    v("bmov", BaseMovePoints);
    // The fields behind the setters are visited directly, so reading a save does not run the
    // action hook on a character that is only half filled.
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
    // The active effects' counters, one per entry of "spef", applied again by Init after the card table.
    if (v.IsWriting()) StoreEffectCounters();
    const bool hasEffects = !SpellEffects.empty();
    v("ltr", savedTurnsLeft_, hasEffects);
    v("dna", savedDefendsLeft_, hasEffects);
    v("kbd", savedKillBonus_, hasEffects);
    // Properties over the fields above: written for readers of the files, never read back.
    v.Property("cuhpp", [&] { return _currentHealthPoints; });
    v.Property("immm", [&] { return IsMonster(); });
    v.Property("caaa", [&] { return _currentAttackOrSearchActions; });
    v.Property("cmmm", [&] { return _currentMovementSteps; });
    v.Property("hcmm", [&] { return _hasCompletedMovement; });
}
// Amounts with a sensible limit are clamped, and the return value tells whether one was changed.
// Counters go to RequireCounter and do not affect that value. The `|=` matters: it evaluates its
// right side even when an earlier number was clamped, whereas `||` would skip the remaining ones.
bool LevelCharacter::BoundSavedNumbers() {
    using B = DataBounds;
    constexpr int anyLow = std::numeric_limits<int>::min();
    bool clamped = B::Clamp(CustomAttackDice, anyLow, B::MAX_DICE);  // 0 or less: none
    clamped |= B::Clamp(CustomDefenseDice, anyLow, B::MAX_DICE);
    clamped |= B::Clamp(GoldPerKill, 0, B::MAX_GOLD);
    // No walk is longer than the board.
    clamped |= B::Clamp(BaseMovePoints, 0, 2 * B::MAX_MAP_CELLS);
    // These values are still waiting for RestoreEffectCounters, which turns them into attack dice;
    // they are therefore bounded as dice.
    for (int& bonus : savedKillBonus_) clamped |= B::Clamp(bonus, 0, B::MAX_DICE);
    if (TransformationEffect) {
        // These terms may lower a count, so the range reaches as far below zero as above it.
        for (int* dice : {&TransformationEffect->TransformAtkValue, &TransformationEffect->TransformDefValue,
                          &TransformationEffect->TransformMovementValue})
            clamped |= B::Clamp(*dice, -B::MAX_DICE, B::MAX_DICE);
        B::RequireCounter(TransformationEffect->TransformHPValue, "transformation health", false);
    }
    for (auto& item : Items)
        if (item) clamped |= B::Clamp(item->IncreaseGold, 0, B::MAX_GOLD);
    for (auto& item : ItemEffects)
        if (item) clamped |= B::Clamp(item->IncreaseGold, 0, B::MAX_GOLD);
    for (const auto& spell : Spells)
        if (spell) B::RequireCounter(spell->CurrentCastCount, "spell casts", false);

    B::RequireCounter(BaseHealthPoints, "health", false);
    B::RequireCounter(_currentHealthPoints, "health", false);
    B::RequireCounter(_currentAttackOrSearchActions, "actions", false);
    B::RequireCounter(_currentMovementSteps, "steps", false);
    B::RequireCounter(EvocationTurns, "evocation turns", false);
    B::RequireCounter(TransformationTurns, "transformation turns", false);
    // The kill bonuses are not in this loop, as they have been clamped above.
    for (const auto* counters : {&savedTurnsLeft_, &savedDefendsLeft_})
        for (const int value : *counters) B::RequireCounter(value, "effect turns", false);
    return clamped;
}

// Visits a spell effect under its full field names, unlike the short keys of the character. The
// strings belong to the saved format, so renaming a field in the code must not change its key.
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
    // For an active effect the remaining number is also kept by StoreEffectCounters, because the
    // card's Init returns the table value.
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
    // Restricts the ability's defence bonus in CountDice to attacks that are not melee.
    v("IsRangedOnly", e.IsRangedOnly);
    v("IncreaseAttackActions", e.IncreaseAttackActions);
    v("DecreaseMovementPct", e.DecreaseMovementPct);
    // In CountDice a positive absolute value replaces the whole count; 0 or less means that the
    // effect sets none.
    v("AbsoluteAttackDices", e.AbsoluteAttackDices);
    v("AbsoluteDefenseDices", e.AbsoluteDefenseDices);
}
