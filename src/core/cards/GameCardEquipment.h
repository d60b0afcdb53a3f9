#pragma once
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "core/cards/GameCard.h"
#include "core/cards/GameCardEquipmentEffect.h"

// A piece of equipment: weapon, armour, shield, helmet, belt or accessory. Saved as its type and whether it is
// the cheap base version; everything else comes from the equipment table.
class GameCardEquipment : public GameCard {
public:
    GVConsts::EquipCardTypes EquipmentType = GVConsts::EquipCardTypes::WeaponDefBarbarian;
    bool IsBaseVersion = false;  // quarter price and a suffix on the name
    GVConsts::EquipCategories EquipmentCategory = GVConsts::EquipCategories::Weapon;
    GVConsts::EquipSubCategories EquipmentSubCategory = GVConsts::EquipSubCategories::None;
    int Rating = 0;
    bool IsUnique = false;       // the shop offers it only while the player owns no copy
    bool IsSellable = true;
    bool IsPurchasable = true;   // offered by the shop and by random drops
    bool IsHeroDefault = false;  // a hero's starting weapon or armour
    bool HasBaseVersion = false;
    std::vector<GVConsts::HeroesTypes> AllowedCharTypes;  // empty: every class
    GameCardEquipmentEffect Effect;

    // An uninitialised card (for reading a saved one); call Init() afterwards.
    GameCardEquipment() = default;
    // A card of the type, initialised from the table.
    explicit GameCardEquipment(GVConsts::EquipCardTypes equipType, bool isBaseVersion = false,
                               std::string assignedCardId = {});

    // Re-applies the table row, then the name and description in the current language.
    void Init();
    void InitStatsAndEffect();

    std::string GetCardName() const;
    // One line per effect that is set; empty for a card without effects.
    std::string GetCardDescription() const;
    std::string GetImageFileNameNoPath() const override;
    // A base version costs a quarter.
    int GetGoldCost() const override;
    // 60 % of the price, down to a multiple of 5.
    int SellCost() const;
    // 60 % of the full price; from 26 on, down to a multiple of 25.
    int RepairCost() const;

    bool Equals(const GameCard& other) const override;
    // By category sort order; a missing card compares as equal.
    int CompareTo(const GameCardEquipment* other) const;
    bool IsHeroAllowed(GVConsts::HeroesTypes heroType) const;
    bool IsAnyHeroAllowed(const std::vector<GVConsts::HeroesTypes>& heroTypes) const;

    void Fields(JsonVisitor& v) override;

    // The language keys of the name of a type and of the effect lines, in description order.
    static std::string NameKey(GVConsts::EquipCardTypes equipType);
    static std::vector<std::string> EffectKeys();
    // The category number for Weapon to Accessories, 99 for anything else.
    static int GetEquipmentCategorySortIndex(GVConsts::EquipCategories category);
};

inline const bool kGameCardEquipmentType = RecordTypes::Register<GameCardEquipment>("GameCardEquipment");
