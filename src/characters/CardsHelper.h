#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/cards/ShopEquipmentFilters.h"

class Enemy;
class GameCardEquipment;
class GameCardItem;
class GameCardSpell;
class Hero;

// Card lists for the shop and the inventories, random drops, special prize cards and card texts.
class CardsHelper {
public:
    using Equipments = std::vector<std::shared_ptr<GameCardEquipment>>;
    using Heroes = std::vector<std::shared_ptr<Hero>>;

    CardsHelper() = delete;

    // The heroes of the save slot's quest (Quest, TeamSelection) or of the dungeon being played (Game); null
    // when that mode has none. The game context installs it; until then no hero is found.
    static inline std::function<const Heroes*(GVConsts::HeroesModes)> HeroesOfMode;

    static int GetEquipmentCategorySortIndex(GVConsts::EquipCategories equipCategory);
    // "Category" or "Category - Subcategory" in the current language.
    static std::string GetEquipmentCategoryName(const GameCardEquipment& equipment);
    // The list holds a card of the same type and version; false for a missing list.
    static bool IsEquipmentInList(const Equipments* equips, const GameCardEquipment& card);
    static bool IsQuestItem(GVConsts::ItemCardTypes) { return false; }
    static bool IsEquipmentSellable(const GameCardEquipment& item);
    static bool IsEquipmentEquippable(const GameCardEquipment& item, const Hero& hero);
    static bool IsEquipmentEquippableByAny(const GameCardEquipment& item, const Heroes& heroes);

    // The first hero of the mode's heroes who wears this very card, or null. Game mode without a played dungeon
    // logs an error and searches the quest's heroes.
    static std::shared_ptr<Hero> GetHeroEquippingItem(const GameCardEquipment& equipment,
                                                      GVConsts::HeroesModes heroesMode);
    // The first of the heroes who wears this very card, or null.
    static std::shared_ptr<Hero> GetHeroEquippingItem(const GameCardEquipment& equipment, const Heroes& heroes);

    // The sellable cards; with the filter on, without those a hero of the quest wears.
    static Equipments GetSellableEquipments(const Equipments& playerEquipment, bool isFilterNotEquipped);
    // The cards of the category the hero's class may use and no hero of the mode wears; none for a shield the
    // hero may not carry.
    static Equipments GetEquippableEquipments(const Equipments& equipments, GVConsts::HeroesModes heroesMode,
                                              const Hero& targetHero, GVConsts::EquipCategories equipCategory);
    static std::vector<std::shared_ptr<GameCardItem>> GetSellableItems(
        const std::vector<std::shared_ptr<GameCardItem>>& heroItems);
    static std::vector<std::shared_ptr<GameCardItem>> GetInventoryItems(const Hero& hero);

    // Fresh cards of the equipment catalogue, in its order (all, or one category).
    static Equipments GetAllEquipmentCards();
    static Equipments GetAllEquipmentCards(GVConsts::EquipCategories equipCategory);
    // The shop's offer: purchasable, unique ones only while the player owns none, equippable by the party, then
    // narrowed by the filters.
    static Equipments GetMerchantEquipments(const Heroes& heroes, int playerGold, const Equipments& playerEquipment,
                                            const ShopEquipmentFilters* filters);

    // A uniform consumable from AddLifePointsA to IncreaseDefenseTurnB, from the rules' random source.
    static GVConsts::ItemCardTypes GetRandomConsumable();
    // A fresh purchasable weapon, armour or accessory card, drawn uniformly from the rules' random source.
    static std::shared_ptr<GameCardEquipment> GetRandomDropEquipment();
    // The prize equipment of a special card number; none (and a logged error) for any other number. (None, not
    // type 0, which is a real card.)
    static std::optional<GVConsts::EquipCardTypes> GetSpecialCardType(int specialCardId);
    static std::shared_ptr<GameCardSpell> GetReturnToNormalSpell();
    static std::string GetEnemiesDescription(const std::vector<std::shared_ptr<Enemy>>&) { return {}; }

    // Composite formatting; the text unchanged when it fails.
    static std::string FormatString(const std::string& value, const std::vector<std::string>& parameters);
    // Race names joined by ","; empty for no classes.
    static std::string GetHeroesString(const std::vector<GVConsts::HeroesTypes>* heroTypes);
    // The allowed classes, "itemAllowAll" when every class may use it; " " rather than an empty text.
    static std::string GetAllowedHeroesString(const GameCardEquipment& equipment);
    // The race name of the hero wearing it, or empty.
    static std::string GetEquippedHeroesString(const GameCardEquipment& equipment, GVConsts::HeroesModes heroesMode);
};
