/*
 * Builds a spell card from its type and fills the spell's numbers into its translated description.
 * Init resets the effect values, lets GameCardSpellHelper apply the type's values, and only then
 * makes the texts, because GetCardDescParams reads Effect and LengthTurns. The position of a value
 * in that parameter list decides which placeholder it fills, so the lists and the language texts
 * have to change together.
 */
#include "core/cards/GameCardSpell.h"

#include "core/lang/BaseResourceManager.h"
#include "core/cards/CardRules.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GVHelper.h"
#include "core/cards/GameCardSpellHelper.h"
#include "core/storage/JsonVisitor.h"
#include "core/LogHelper.h"

namespace {

using T = GVConsts::SpellCardTypes;
using Params = std::vector<std::string>;

std::string Text(int value) { return std::to_string(value); }
// A change of a transformed form's value, "+1" for a gain.
std::string Signed(int value) { return GVHelper::SignedNumber(value); }

// The creature's values are read from the enemy rules and not from the spell, so the text follows
// a change to the enemy. The order is turns, attack dice, defence dice, health, movement, for {0}
// to {4}.
Params EvokedCreatureParams(const GameCardSpell& spell, GVConsts::EnemiesTypes creature) {
    const auto stats = CardRules::GetNewEnemyStats(creature);
    return {Text(spell.Effect.EvokeCreatureTurns), Text(stats.AttackDice), Text(stats.DefenseDice),
            Text(stats.MaxHealthPoints), Text(stats.MaxMovementPoints)};
}

}  // namespace

GameCardSpell::GameCardSpell(GVConsts::SpellCardTypes spellType, std::string assignedCardId) : SpellType(spellType) {
    AssignId(std::move(assignedCardId));
    Init();
}

void GameCardSpell::Init() {
    InitStatsAndEffect();
    Name = GetCardName();
    Description = GetCardDescription();
}

void GameCardSpell::InitStatsAndEffect() {
    // Clears what an earlier run left, so that a repeated Init does not pile up target effects or
    // keep old effect values. CurrentCastCount is not reset here, as it belongs to the running
    // game.
    TargetEffects.clear();
    Effect = {};
    _goldCost = 0;
    GameCardSpellHelper::InitSpell(*this);
}

std::string GameCardSpell::NameKey(GVConsts::SpellCardTypes spellType) {
    return "spell" + std::string(EnumToName(spellType)) + "Name";
}

std::string GameCardSpell::DescriptionKey(GVConsts::SpellCardTypes spellType) {
    return "spell" + std::string(EnumToName(spellType)) + "Desc";
}

std::string GameCardSpell::GetCardName() const {
    const std::string typeName(EnumToName(SpellType));
    try {
        return GCardsRes::FindString(NameKey(SpellType)).value_or(typeName);
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting spell name: ");
        return typeName;
    }
}

std::string GameCardSpell::GetCardDescription() const {
    // Declared outside the try so the handler can still return it: if the lookup fails it is
    // empty, if the formatting fails it holds the text with its placeholders unfilled.
    std::string description;
    try {
        description = GCardsRes::FindString(DescriptionKey(SpellType)).value_or("");
        // A spell without parameters skips the formatting, and its text is shown exactly as
        // stored.
        if (const auto params = GetCardDescParams()) description = CultureFormat::FormatString(description, *params);
        return description;
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting spell desc: ");
        return description;
    }
}

// Types share a case when their texts need the same values in the same order. To give one of them
// a different text, move it to a case of its own.
std::optional<std::vector<std::string>> GameCardSpell::GetCardDescParams() const {
    const auto& e = Effect;
    switch (SpellType) {
        case T::Fire1:
        case T::Assassin1:
        case T::Chaos7: return Params{Text(e.DirectDamage), Text(e.DirectDamageDicesDefense)};
        case T::Fire2: return Params{Text(e.DirectDamage), Text(LengthTurns)};
        case T::Fire3: return Params{Text(e.AbsoluteAttackDices), Text(e.AbsoluteDefenseDices)};
        case T::Water1:
        case T::Paladin3: return Params{Text(e.IncreaseDefenseDices), Text(LengthTurns)};
        case T::Water2:
        case T::Paladin1:
        case T::Paladin2: return Params{Text(e.IncreaseLifePointsDirect)};
        case T::Water3:
        case T::Air1:
        case T::Nature1:
        case T::Nature2:
        case T::Nature3:
        case T::Barbarian2:
        case T::Assassin2: return Params{Text(LengthTurns)};
        case T::Air2: return Params{Text(e.IncreaseAttackActions)};
        // The percent sign is part of the value, so the text must not add its own: 50 is passed as
        // "50%".
        case T::Air3: return Params{Text(e.DecreaseMovementPct) + "%", Text(LengthTurns)};
        case T::Poison2: return Params{Text(e.AbsoluteDefenseDices), Text(LengthTurns)};
        case T::Poison3: return Params{Text(e.AbsoluteAttackDices), Text(LengthTurns)};
        case T::Dwarf1: return Params{Text(e.IncreaseDisarmTrapDiceCount)};
        case T::Dwarf2: return Params{Text(e.IncreaseDefenseDices)};
        case T::Evoker1:
        case T::Evoker2:
        case T::Evoker3: return EvokedCreatureParams(*this, e.EvokeEnemyType);
        case T::Druid1:
        case T::Druid2:
        case T::Druid3:
            // The first three are changes to the caster's values and carry a sign; the last is a
            // number of turns and does not.
            return Params{Signed(e.TransformAtkValue), Signed(e.TransformDefValue), Signed(e.TransformMovementValue),
                          Text(e.TransformTurns)};
        case T::Chaos1: return Params{Text(e.EvokeCreaturesCount), Text(e.EvokeCreatureTurns)};
        case T::Chaos3:
        case T::Chaos5: return Params{Text(e.IncreaseAttackDices), Text(LengthTurns)};
        case T::Chaos4: return Params{Text(e.DecreaseMovementSteps), Text(LengthTurns)};
        // A new spell type also lands here until it gets a case, and its description then stays
        // unformatted.
        default: return std::nullopt;  // Poison1, Barbarian1, Chaos2, Chaos6, ReturnToNormalForm
    }
}

std::string GameCardSpell::GetImageFileNameNoPath() const { return "card-sp-" + std::string(EnumToName(SpellType)); }

int GameCardSpell::GetSellCost() const { return SalePrice(GetGoldCost(), GVConsts::SPELL_SELL_FACTOR); }

bool GameCardSpell::Equals(const GameCard& other) const {
    // The cast gives null for any other kind of card, which makes the result false. Ids and
    // remaining casts are not compared.
    const auto* spell = dynamic_cast<const GameCardSpell*>(&other);
    return spell && spell->SpellType == SpellType;
}

bool GameCardSpell::IsSelfCastedOnly() const {
    if (Target == SpellTargets::Self || Target == SpellTargets::Traps) return true;
    // An area of Range counts whatever the target is: an Enemy spell with Range gives true, one
    // with Single or Melee false.
    return Area == SpellAreas::Range;
}

void GameCardSpell::Fields(JsonVisitor& v) {
    // The base class adds its own fields first. The remaining casts are saved because they change
    // during play and cannot be rebuilt from the type.
    GameCard::Fields(v);
    v("st", SpellType);
    v("ccc", CurrentCastCount);
}
