/*
 * Builds an equipment card from its kind and base-version flag: the rule values are reset and
 * filled by the helper, then the name and description are composed from the text resources. The
 * description comes from a table that pairs each effect field with a function giving its shown
 * value. Prices are worked out on request from the base price. Saving adds just the kind and the
 * flag to the base card's fields.
 */
#include "core/cards/GameCardEquipment.h"

#include <algorithm>
#include <optional>

#include "core/lang/BaseResourceManager.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "core/storage/JsonVisitor.h"
#include "core/LogHelper.h"

namespace {

using Effect = GameCardEquipmentEffect;
// The value shown in an effect's line, or nothing when the effect is not set ("" for a line without value).
using EffectValue = std::optional<std::string> (*)(const Effect&);

template <auto Member>
std::optional<std::string> Count(const Effect& effect) {
    if (effect.*Member <= 0) return std::nullopt;
    return std::to_string(effect.*Member);
}

template <auto Member>
std::optional<std::string> Percent(const Effect& effect) {
    if (effect.*Member <= 0) return std::nullopt;
    return CultureFormat::FormatDecimal(effect.*Member, BaseResourceManager::CurrentLanguageCode());
}

template <auto Member>
std::optional<std::string> Flag(const Effect& effect) {
    if (!(effect.*Member)) return std::nullopt;
    return std::string();
}

// The flag decides, not the size: a range of 3 with the flag off gives no line.
std::optional<std::string> Range(const Effect& effect) {
    if (!effect.IsAllowRangedAttack) return std::nullopt;
    return std::to_string(effect.RangeSize);
}

// The description lines, in order: the text of "equipEffect" + field name with the value as {0}.
const struct {
    // Also the end of the resource key, so it must match the text's key; otherwise
    // GetCardDescription drops the line silently.
    const char* Field;
    EffectValue Value;
} kEffectLines[] = {
    {"DecreaseMovementCount", Count<&Effect::DecreaseMovementCount>},
    {"IncreaseMovementCount", Count<&Effect::IncreaseMovementCount>},
    {"IncreaseMaxLifeAmount", Count<&Effect::IncreaseMaxLifeAmount>},
    {"IncreaseMaxMagicAmount", Count<&Effect::IncreaseMaxMagicAmount>},
    {"IncreaseLifeOnAttack", Count<&Effect::IncreaseLifeOnAttack>},
    {"IncreaseLifeOnSpell", Count<&Effect::IncreaseLifeOnSpell>},
    {"IsAllowDiagonalAttack", Flag<&Effect::IsAllowDiagonalAttack>},
    {"IsAllowRangedAttack", Range},
    {"IsForbidShield", Flag<&Effect::IsForbidShield>},
    {"IncreaseLuckFactor", Percent<&Effect::IncreaseLuckFactor>},
    {"IncreaseGoldFactor", Percent<&Effect::IncreaseGoldFactor>},
    {"IncreaseMaxItemsCount", Count<&Effect::IncreaseMaxItemsCount>},
    {"IncreaseDodgePct", Count<&Effect::IncreaseDodgePct>},
    {"TargetSkipTurnPct", Percent<&Effect::TargetSkipTurnPct>},
    {"BackstabAttackDiceIncrease", Count<&Effect::BackstabAttackDiceIncrease>},
};

std::string Lower(std::string_view text) { return BaseResourceManager::NormaliseKey(text); }

}  // namespace

GameCardEquipment::GameCardEquipment(GVConsts::EquipCardTypes equipType, bool isBaseVersion,
                                     std::string assignedCardId)
    : EquipmentType(equipType), IsBaseVersion(isBaseVersion) {
    // The base constructor has already made a fresh id, which stays when the argument is empty.
    AssignId(std::move(assignedCardId));
    Init();
}

void GameCardEquipment::Init() {
    // Must come first, because the description is composed from the effect values set here.
    InitStatsAndEffect();
    Name = GetCardName();
    Description = GetCardDescription();
}

void GameCardEquipment::InitStatsAndEffect() {
    // Clears the results of an earlier initialisation, so values the helper leaves alone fall back
    // to these defaults.
    Effect = {};
    AllowedCharTypes.clear();
    _goldCost = 0;
    IsSellable = true;
    IsPurchasable = true;
    GameCardEquipmentHelper::InitEquipment(*this, false);
}

std::string GameCardEquipment::NameKey(GVConsts::EquipCardTypes equipType) {
    const std::string typeName(EnumToName(equipType));
    // The prefix test ignores case, and all kinds sharing a prefix share one name text; other
    // kinds keep their exact enum spelling in the key.
    const std::string lower = Lower(typeName);
    if (lower.starts_with("weapondef")) return "equipNameWeaponDef";
    if (lower.starts_with("armordef")) return "equipNameArmorDef";
    return "equipName" + typeName;
}

std::vector<std::string> GameCardEquipment::EffectKeys() {
    std::vector<std::string> keys;
    for (const auto& line : kEffectLines) keys.push_back(std::string("equipEffect") + line.Field);
    return keys;
}

std::string GameCardEquipment::GetCardName() const {
    const std::string typeName(EnumToName(EquipmentType));
    try {
        // A missing text falls back to the enum name and can still get the base suffix; an
        // exception returns the enum name without it.
        std::string name = GCardsRes::FindString(NameKey(EquipmentType)).value_or(typeName);
        if (IsBaseVersion) name += " (" + GRes::GetString("gameEquipBase") + ")";
        return name;
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting item name: ");
        return typeName;
    }
}

std::string GameCardEquipment::GetCardDescription() const {
    try {
        std::string description;
        for (const auto& line : kEffectLines) {
            const auto value = line.Value(Effect);
            if (!value) continue;
            // A missing text counts as empty, and an empty line is left out.
            const auto text = GCardsRes::FindString(std::string("equipEffect") + line.Field);
            if (!text) continue;
            if (!description.empty()) description += "\n";
            description += CultureFormat::FormatString(*text, {*value});
        }
        return description;
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Error getting equip description: ");
        // An error discards the lines already composed; the caller gets a single space instead of
        // a partial description.
        return " ";
    }
}

std::string GameCardEquipment::GetImageFileNameNoPath() const {
    return "card-eq-" + Lower(EnumToName(EquipmentCategory)) + "-" + Lower(EnumToName(EquipmentType));
}

int GameCardEquipment::GetGoldCost() const {
    return IsBaseVersion ? PriceShare(_goldCost, GVConsts::EQUIP_BASE_VERSION_GOLD_FACTOR) : _goldCost;
}

int GameCardEquipment::SellCost() const {
    // Starts from GetGoldCost(), so a base version is reduced by both factors, truncated after
    // each. A share of 47 sells for 45, and one below 5 for 0.
    return SalePrice(GetGoldCost(), GVConsts::EQUIP_SELL_FACTOR);
}

int GameCardEquipment::RepairCost() const {
    // Uses the full base price, so a base version costs as much to repair as the normal one.
    const int cost = PriceShare(_goldCost, GVConsts::EQUIP_REPAIR_COST_GOLD_FACTOR);
    // Costs up to 25 stay exact; larger ones round down to a multiple of 25, so 26 becomes 25 and
    // 60 becomes 50.
    return cost < 26 ? cost : cost - cost % 25;
}

bool GameCardEquipment::Equals(const GameCard& other) const {
    return dynamic_cast<const GameCardEquipment*>(&other) && AssignedCardId == other.AssignedCardId;
}

int GameCardEquipment::CompareTo(const GameCardEquipment* other) const {
    // Null counts as a tie, as do two cards of the same category, so this order alone does not
    // separate them.
    if (!other) return 0;
    const int mine = GetEquipmentCategorySortIndex(EquipmentCategory);
    const int theirs = GetEquipmentCategorySortIndex(other->EquipmentCategory);
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

bool GameCardEquipment::IsHeroAllowed(GVConsts::HeroesTypes heroType) const {
    return AllowedCharTypes.empty() ||
           std::find(AllowedCharTypes.begin(), AllowedCharTypes.end(), heroType) != AllowedCharTypes.end();
}

bool GameCardEquipment::IsAnyHeroAllowed(const std::vector<GVConsts::HeroesTypes>& heroTypes) const {
    // The empty-list test matters when heroTypes is empty too: an unrestricted card is still
    // allowed, while any_of would give false.
    return AllowedCharTypes.empty() ||
           std::any_of(heroTypes.begin(), heroTypes.end(), [&](auto type) { return IsHeroAllowed(type); });
}

int GameCardEquipment::GetEquipmentCategorySortIndex(GVConsts::EquipCategories category) {
    const int index = static_cast<int>(category);
    // Sorting follows the enum's numeric order for 0 to 5, so renumbering categories changes it;
    // others share 99 and come last.
    return index >= 0 && index <= 5 ? index : 99;
}

void GameCardEquipment::Fields(JsonVisitor& v) {
    GameCard::Fields(v);
    // These short keys are part of the save format; renaming one breaks the match with cards
    // already saved.
    v("et", EquipmentType);
    v("bv", IsBaseVersion);
}
