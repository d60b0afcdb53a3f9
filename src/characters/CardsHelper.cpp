/*
 * Answers questions about cards, mostly by passing a list through Filter with a test for the case
 * at hand. The class holds no cards itself; its one piece of shared state is the HeroesOfMode
 * hook, through which the mode-based lookups reach the heroes. Two notions of sameness are in use
 * and must not be mixed: a worn card is matched with Equals, an owned one by type and version.
 * Random picks draw from the game context's source.
 */
#include "characters/CardsHelper.h"

#include <algorithm>

#include "characters/HeroStatsHelper.h"
#include "characters/Hero.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GRes.h"
#include "core/GVGameContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/LogHelper.h"

namespace {

using Cat = GVConsts::EquipCategories;
using Modes = GVConsts::HeroesModes;

// Keeps the order and skips null entries, so the tests get a reference to a real card. The result
// shares the cards with the source list; it does not copy them.
template <class List, class Keep>
List Filter(const List& cards, Keep keep) {
    List kept;
    for (const auto& card : cards)
        if (card && keep(*card)) kept.push_back(card);
    return kept;
}

// Calling an empty std::function would throw, so a hook not yet installed is treated like a mode
// without heroes.
const CardsHelper::Heroes* ModeHeroes(Modes mode) {
    return CardsHelper::HeroesOfMode ? CardsHelper::HeroesOfMode(mode) : nullptr;
}

bool IsWornBy(const Hero& hero, const GameCardEquipment& card) {
    // Entries in a hero's equipment may be null, hence the test before Equals.
    return std::any_of(hero.Equipments.begin(), hero.Equipments.end(),
                       [&](const auto& worn) { return worn && worn->Equals(card); });
}

} // namespace

int CardsHelper::GetEquipmentCategorySortIndex(Cat equipCategory) {
    return GameCardEquipment::GetEquipmentCategorySortIndex(equipCategory);
}

std::string CardsHelper::GetEquipmentCategoryName(const GameCardEquipment& equipment) {
    // A sort index of 99 gives an empty name before any text is looked up.
    if (GetEquipmentCategorySortIndex(equipment.EquipmentCategory) == 99) return {};
    // The text key is built from the enum name, such as "equipCategoryWeapon", so renaming a
    // member also means renaming its key in the resources.
    std::string name = GCardsRes::GetString("equipCategory" + std::string(EnumToName(equipment.EquipmentCategory)));
    if (equipment.EquipmentSubCategory != GVConsts::EquipSubCategories::None)
        name += " - " + GCardsRes::GetString("equipSubCategory" +
                                             std::string(EnumToName(equipment.EquipmentSubCategory)));
    return name;
}

bool CardsHelper::IsEquipmentInList(const Equipments* equips, const GameCardEquipment& card) {
    if (!equips) return false;
    // Any card of the same type and version counts, not just the same one; the merchant's rule for
    // unique cards relies on this.
    return std::any_of(equips->begin(), equips->end(), [&](const auto& owned) {
        return owned && owned->EquipmentType == card.EquipmentType && owned->IsBaseVersion == card.IsBaseVersion;
    });
}

bool CardsHelper::IsEquipmentSellable(const GameCardEquipment& item) { return item.IsSellable; }

bool CardsHelper::IsEquipmentEquippable(const GameCardEquipment& item, const Hero& hero) {
    return item.IsHeroAllowed(hero.HeroType);
}

bool CardsHelper::IsEquipmentEquippableByAny(const GameCardEquipment& item, const Heroes& heroes) {
    return std::any_of(heroes.begin(), heroes.end(),
                       [&](const auto& hero) { return hero && IsEquipmentEquippable(item, *hero); });
}

std::shared_ptr<Hero> CardsHelper::GetHeroEquippingItem(const GameCardEquipment& equipment, Modes heroesMode) {
    const Heroes* heroes = ModeHeroes(heroesMode);
    // Only Game mode falls back to the quest's heroes. If those are missing too, the answer is
    // null, just as when nobody wears the card.
    if (!heroes && heroesMode == Modes::Game) {
        LogHelper::LogDebugError("===ERROR: You are sending Game Mode but playing dungeon status is null!");
        heroes = ModeHeroes(Modes::Quest);
    }
    return heroes ? GetHeroEquippingItem(equipment, *heroes) : nullptr;
}

std::shared_ptr<Hero> CardsHelper::GetHeroEquippingItem(const GameCardEquipment& equipment, const Heroes& heroes) {
    for (const auto& hero : heroes)
        if (hero && IsWornBy(*hero, equipment)) return hero;
    return nullptr;
}

CardsHelper::Equipments CardsHelper::GetSellableEquipments(const Equipments& playerEquipment,
                                                           bool isFilterNotEquipped) {
    return Filter(playerEquipment, [&](const GameCardEquipment& card) {
        // Wearers are looked up only when the filter is on, and among the quest's heroes, not
        // those of a dungeon being played.
        return IsEquipmentSellable(card) && (!isFilterNotEquipped || !GetHeroEquippingItem(card, Modes::Quest));
    });
}

CardsHelper::Equipments CardsHelper::GetEquippableEquipments(const Equipments& equipments, Modes heroesMode,
                                                             const Hero& targetHero, Cat equipCategory) {
    // The ban belongs to the hero, not to the card, so it is settled once before any card is
    // looked at.
    if (equipCategory == Cat::Shield && targetHero.IsShieldForbidden()) return {};
    return Filter(equipments, [&](const GameCardEquipment& card) {
        return card.EquipmentCategory == equipCategory && IsEquipmentEquippable(card, targetHero) &&
               !GetHeroEquippingItem(card, heroesMode);
    });
}

std::vector<std::shared_ptr<GameCardItem>> CardsHelper::GetSellableItems(
    const std::vector<std::shared_ptr<GameCardItem>>& heroItems) {
    return Filter(heroItems, [](const GameCardItem& item) { return item.IsSellable(); });
}

std::vector<std::shared_ptr<GameCardItem>> CardsHelper::GetInventoryItems(const Hero& hero) { return hero.Items; }

CardsHelper::Equipments CardsHelper::GetAllEquipmentCards() {
    Equipments cards;
    // Every call builds new card objects, so changing one affects neither the player's cards nor a
    // later call.
    for (auto type : GameCardEquipmentHelper::CatalogueTypes())
        cards.push_back(std::make_shared<GameCardEquipment>(type));
    return cards;
}

CardsHelper::Equipments CardsHelper::GetAllEquipmentCards(Cat equipCategory) {
    return Filter(GetAllEquipmentCards(),
                  [&](const GameCardEquipment& card) { return card.EquipmentCategory == equipCategory; });
}

CardsHelper::Equipments CardsHelper::GetMerchantEquipments(const Heroes& heroes, int playerGold,
                                                           const Equipments& playerEquipment,
                                                           const ShopEquipmentFilters* filters) {
    // This first pass applies whether or not filters are given: a unique card disappears once the
    // player owns one of its type and version, and a card no hero in the party can use is not
    // offered.
    auto offer = Filter(GetAllEquipmentCards(), [&](const GameCardEquipment& card) {
        return card.IsPurchasable && !(card.IsUnique && IsEquipmentInList(&playerEquipment, card)) &&
               IsEquipmentEquippableByAny(card, heroes);
    });
    if (!filters) return offer;
    return Filter(offer, [&](const GameCardEquipment& card) {
        if (filters->IsFilterEquippable && !IsEquipmentEquippableByAny(card, heroes)) return false;
        // A price equal to the gold still passes: with 100 gold, a card at 100 stays and one at
        // 101 goes.
        if (filters->IsFilterPurchasable && card.GoldCost() > playerGold) return false;
        // An empty list of hero types means no restriction; otherwise one permitted type is
        // enough.
        return filters->FilterHeroTypes.empty() || card.IsAnyHeroAllowed(filters->FilterHeroTypes);
    });
}

GVConsts::ItemCardTypes CardsHelper::GetRandomConsumable() {
    // The draw gives 0 to 7 and is cast straight to the enum, so the first eight values must
    // remain the consumables; reordering them changes what can drop.
    return static_cast<GVConsts::ItemCardTypes>(GVGameContext::Rnd.Range(0, 8));
}

std::shared_ptr<GameCardEquipment> CardsHelper::GetRandomDropEquipment() {
    const auto catalogue = GetAllEquipmentCards();
    auto drops = Filter(catalogue, [](const GameCardEquipment& card) {
        return card.IsPurchasable && (card.EquipmentCategory == Cat::Weapon || card.EquipmentCategory == Cat::Armor ||
                                      card.EquipmentCategory == Cat::Accessories);
    });
    // Falls back to the whole catalogue when no card qualifies as a drop. Both lists live until
    // the return, so the reference stays valid, and the returned pointer keeps the chosen card
    // alive afterwards.
    const auto& pool = drops.empty() ? catalogue : drops;
    if (pool.empty()) return nullptr;
    return pool[GVGameContext::Rnd.Range(0, static_cast<int>(pool.size()))];
}

std::optional<GVConsts::EquipCardTypes> CardsHelper::GetSpecialCardType(int specialCardId) {
    using T = GVConsts::EquipCardTypes;
    using P = GVConsts::SpecialPrizeCards;
    // A new prize card needs its own case here, or its number ends in the logged error and an
    // empty result.
    switch (specialCardId) {
        case P::BladeOfImmortals: return T::BladeOfImmortals;
        case P::LightRune: return T::LightRune;
        case P::DwarvenHammer: return T::DwarvenHammer;
        case P::BlackSword: return T::BlackSword;
    }
    LogHelper::LogDebugError("ERROR SPECIAL CARD ID NOT FOUND: " + std::to_string(specialCardId));
    return std::nullopt;
}

std::shared_ptr<GameCardSpell> CardsHelper::GetReturnToNormalSpell() {
    return std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::ReturnToNormalForm);
}

std::string CardsHelper::FormatString(const std::string& value, const std::vector<std::string>& parameters) {
    try {
        // A text whose placeholders do not fit the parameters may throw; the player then sees the
        // raw text instead of the call failing.
        return CultureFormat::FormatString(value, parameters);
    } catch (const std::exception&) {
        return value;
    }
}

std::string CardsHelper::GetHeroesString(const std::vector<GVConsts::HeroesTypes>* heroTypes) {
    std::string text;
    if (!heroTypes) return text;
    for (auto type : *heroTypes) {
        // The comma goes in front of each name after the first, so the text neither starts nor
        // ends with one.
        if (!text.empty()) text += ",";
        text += HeroStatsHelper::GetHeroRaceName(type);
    }
    return text;
}

std::string CardsHelper::GetAllowedHeroesString(const GameCardEquipment& equipment) {
    // Two cases count as open to all: an empty list of allowed types, and a card that accepts
    // every member of the enum one by one. begin() and end() come from separate calls, so
    // EnumMembers has to return the same lasting sequence each time.
    const bool allowsAll = equipment.AllowedCharTypes.empty() ||
                           std::all_of(EnumMembers<GVConsts::HeroesTypes>().begin(),
                                       EnumMembers<GVConsts::HeroesTypes>().end(),
                                       [&](auto type) { return equipment.IsHeroAllowed(type); });
    const std::string text = allowsAll ? GRes::GetString("itemAllowAll") : GetHeroesString(&equipment.AllowedCharTypes);
    return text.empty() ? " " : text;
}

std::string CardsHelper::GetEquippedHeroesString(const GameCardEquipment& equipment, Modes heroesMode) {
    const auto hero = GetHeroEquippingItem(equipment, heroesMode);
    return hero ? HeroStatsHelper::GetHeroRaceName(hero->HeroType) : std::string();
}
