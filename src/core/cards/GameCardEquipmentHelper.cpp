/*
 * Holds the equipment table as data and copies one row of it onto a card. InitEquipment scans the
 * rows for the card's EquipmentType, so the caller has to set that field first, then overwrites
 * the category, classes, price, effect, sound, prefab and shop flags in one go. The rows sit in a
 * static that is built on first use and only read afterwards, so cards get copies and cannot
 * change the table through them. CatalogueTypes is a second, hand-kept list of types: a new item
 * needs a row to get its values and an entry there to appear in the catalogue.
 */
#include "core/cards/GameCardEquipmentHelper.h"

#include <string>

#include "core/cards/GameCardEquipment.h"

namespace {

using T = GVConsts::EquipCardTypes;
using C = GVConsts::EquipCategories;
using S = GVConsts::EquipSubCategories;
using H = GVConsts::HeroesTypes;
using Effect = GameCardEquipmentEffect;

// One letter per class keeps a row on one line. Similar initials are easy to mix up: D is the
// dwarf and R the druid, W the warmage and Z the wizard. A wrong letter still compiles and hands
// the item to another class.
constexpr H B = H::barbarian, D = H::dwarf, P = H::paladin, A = H::assassin, W = H::warmage, Z = H::wizard,
            E = H::evoker, R = H::druid;

// The sound follows the row and not the subcategory: swords use m1 as starting weapons but m2 in
// the shop and treasure rows.
constexpr const char* m1 = "sfx-attack-melee1";
constexpr const char* m2 = "sfx-attack-melee2";
constexpr const char* m3 = "sfx-attack-melee3";
constexpr const char* wand = "sfx-attack-wand-std";
// Stands in both the Sfx and the Prefab column, for rows that name no sound or no prefab.
constexpr const char* none = "";

// Each flag is its own bit, so a row can combine them with |. The two Not flags are stored
// negated, which lets Plain (0) mean an ordinary item that can be bought and sold.
enum Flags : unsigned { Plain = 0, HeroDefault = 1, Unique = 2, NotSellable = 4, NotPurchasable = 8 };
// 2 | 4 | 8 = 14: unique, and neither bought nor sold. The rows that use it also have a price of
// 0.
constexpr unsigned Prize = Unique | NotSellable | NotPurchasable;

// The table fills these members by position, so their order is part of the table's format. A
// member added in the middle shifts the values of every row after it; one added at the end leaves
// the existing rows valid.
struct EquipmentRow {
    T Type;
    C Category;
    S Sub;
    std::vector<H> Classes;  // empty: every class
    int Gold;
    // Rows name only the effect values they need, and the rest stay zero or false. The names must
    // follow the declaration order in GameCardEquipmentEffect, or the designated initialisers do
    // not compile.
    Effect Values;
    const char* Sfx;
    const char* Prefab;
    // Plain unsigned and not Flags, because combining flags gives an integer that does not convert
    // back to the enum by itself.
    unsigned RowFlags;
};

// Only the dice are set here. A weapon that also has a range, a diagonal attack or another bonus
// needs a written-out effect in its row.
Effect Attack(int dice) { return {.AttackDiceAbsolute = dice}; }
Effect Defense(int dice) { return {.DefenseDiceAbsolute = dice}; }
// The four starting wands differ only in their projectile: each has 1 attack die, a range of 2
// squares and no shield beside it. The projectile must not be null, since it is turned into a
// std::string.
Effect DefaultWand(const char* projectile) {
    return {.AttackDiceAbsolute = 1, .IsAllowRangedAttack = true, .RangeSize = 2, .ProjectileType = projectile,
            .IsForbidShield = true};
}

// A row owns a vector and a string, so the table is built at run time. Being local to the
// function, it is ready even when a card is created during the static initialisation of another
// source file, and it is built only once if several threads ask at the same time.
const std::vector<EquipmentRow>& Rows() {
    static const std::vector<EquipmentRow> rows = {
        // Starting equipment: cost 0, only for its own class.
        {T::WeaponDefBarbarian, C::Weapon, S::Sword, {B}, 0, Attack(3), m1, "WeaponDefBarbarian", HeroDefault},
        {T::WeaponDefDwarf, C::Weapon, S::Axe, {D}, 0, Attack(2), m2, "WeaponDefDwarf", HeroDefault},
        {T::WeaponDefWizard, C::Weapon, S::Wand, {Z}, 0, DefaultWand("ProjectileFire"), wand, "WeaponDefWizard", HeroDefault},
        {T::WeaponDefPaladin, C::Weapon, S::Sword, {P}, 0, Attack(2), m1, "WeaponDefPaladin", HeroDefault},
        {T::WeaponDefDruid, C::Weapon, S::Wand, {R}, 0, DefaultWand("ProjectileGreenFire"), wand, "WeaponDefDruid", HeroDefault},
        {T::WeaponDefAssassin, C::Weapon, S::Blade, {A}, 0, Attack(2), m3, "WeaponDefAssassin", HeroDefault},
        {T::WeaponDefEvoker, C::Weapon, S::Wand, {E}, 0, DefaultWand("ProjectileRainbow"), wand, "WeaponDefEvoker", HeroDefault},
        {T::WeaponDefWarmage, C::Weapon, S::Wand, {W}, 0, DefaultWand("ProjectileArcane"), wand, "WeaponDefWarmage", HeroDefault},
        {T::ArmorDefBarbarian, C::Armor, S::Heavy, {B}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefDwarf, C::Armor, S::Heavy, {D}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefWizard, C::Armor, S::Magic, {Z}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefPaladin, C::Armor, S::Heavy, {P}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefDruid, C::Armor, S::Magic, {R}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefAssassin, C::Armor, S::Light, {A}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefEvoker, C::Armor, S::Magic, {E}, 0, Defense(2), none, none, HeroDefault},
        {T::ArmorDefWarmage, C::Armor, S::Light, {W}, 0, Defense(2), none, none, HeroDefault},
        // Shop and treasure equipment.
        {T::Sword1, C::Weapon, S::Sword, {B, D, P, W}, 500, Attack(3), m2, "Sword1", Plain},
        {T::Sword2, C::Weapon, S::Sword, {B, D, P, W}, 850, Attack(4), m2, "Sword2", Plain},
        {T::Sword3, C::Weapon, S::Sword, {B, D, P, W}, 1300, {.AttackDiceAbsolute = 4, .IsAllowDiagonalAttack = true}, m2, "Sword3", Plain},
        {T::Hammer1, C::Weapon, S::Hammer, {B, D, P}, 750, {.AttackDiceAbsolute = 3, .TargetSkipTurnPct = 5}, m2, "Hammer1", Plain},
        {T::Hammer2, C::Weapon, S::Hammer, {B, D, P}, 1450, {.AttackDiceAbsolute = 4, .IsAllowDiagonalAttack = true, .IsForbidShield = true, .TargetSkipTurnPct = 10}, m2, "Hammer2", Plain},
        {T::Axe1, C::Weapon, S::Axe, {B, D}, 500, Attack(3), m2, "Axe1", Plain},
        {T::Axe2, C::Weapon, S::Axe, {B, D}, 700, {.AttackDiceAbsolute = 3, .IsAllowDiagonalAttack = true, .IsForbidShield = true}, m2, "Axe2", Plain},
        {T::Axe3, C::Weapon, S::Axe, {B, D}, 1500, {.AttackDiceAbsolute = 4, .IncreaseMaxLifeAmount = 1, .IsAllowDiagonalAttack = true, .IsForbidShield = true}, m2, "Axe3", Plain},
        {T::Spear1, C::Weapon, S::Spear, {B, D}, 600, {.AttackDiceAbsolute = 3, .IsAllowDiagonalAttack = true, .IsForbidShield = true}, m2, "Spear1", Plain},
        {T::Spear2, C::Weapon, S::Spear, {B, D}, 1050, {.AttackDiceAbsolute = 4, .IsAllowDiagonalAttack = true, .IsForbidShield = true}, m2, "Spear2", Plain},
        {T::Blade1, C::Weapon, S::Blade, {A}, 550, {.AttackDiceAbsolute = 3, .BackstabAttackDiceIncrease = 1}, m3, "Blade1", Plain},
        {T::Blade2, C::Weapon, S::Blade, {A}, 1000, {.AttackDiceAbsolute = 3, .BackstabAttackDiceIncrease = 2}, m3, "Blade2", Plain},
        {T::Wand1, C::Weapon, S::Wand, {Z, E, R, W}, 450, {.AttackDiceAbsolute = 2, .IsAllowRangedAttack = true, .RangeSize = 2, .ProjectileType = "ProjectileHoly"}, wand, "Wand1", Plain},
        {T::Wand2, C::Weapon, S::Wand, {Z, E, R, W}, 950, {.AttackDiceAbsolute = 3, .IsAllowRangedAttack = true, .RangeSize = 3, .ProjectileType = "ProjectileAcid"}, wand, "Wand2", Plain},
        {T::Wand3, C::Weapon, S::Wand, {Z, E, R, W}, 1350, {.AttackDiceAbsolute = 3, .IncreaseLifeOnSpell = 1, .IsAllowRangedAttack = true, .RangeSize = 4, .ProjectileType = "ProjectileLightning"}, wand, "Wand3", Plain},
        {T::BlackSword, C::Weapon, S::Sword, {B, D, P, W}, 0, Attack(5), m2, none, Prize},
        {T::DwarvenHammer, C::Weapon, S::Hammer, {B, D, P}, 0, {.AttackDiceAbsolute = 5, .IsAllowDiagonalAttack = true, .IsForbidShield = true, .TargetSkipTurnPct = 10}, m2, none, Prize},
        {T::BladeOfImmortals, C::Weapon, S::Sword, {B, D, P, W}, 0, {.AttackDiceAbsolute = 5, .IsAllowDiagonalAttack = true}, m2, none, Prize},
        {T::Armor_l1, C::Armor, S::Light, {B, D, P, A, W}, 750, Defense(3), none, none, Plain},
        {T::Armor_h1, C::Armor, S::Heavy, {B, D, P}, 1600, {.DefenseDiceAbsolute = 4, .DecreaseMovementCount = 1}, none, none, Plain},
        {T::Armor_m1, C::Armor, S::Magic, {Z, R, E, W}, 850, Defense(3), none, none, Plain},
        {T::Shield1, C::Shield, S::Heavy, {B, D, P}, 700, {.DefenseDiceIncrease = 1}, none, "Shield1", Plain},
        {T::Helmet_h1, C::Helmet, S::Heavy, {B, D, P, A, W}, 700, {.DefenseDiceIncrease = 1}, none, none, Plain},
        {T::Helmet_m1, C::Helmet, S::Magic, {Z, R, E, W}, 900, {.DefenseDiceIncrease = 1}, none, none, Plain},
        {T::Belt_h1, C::Belt, S::None, {}, 350, {.IncreaseMaxItemsCount = 3}, none, none, Plain},
        {T::Accessories1, C::Accessories, S::None, {}, 400, {.IncreaseMaxLifeAmount = 1}, none, none, Unique},
        {T::Accessories2, C::Accessories, S::None, {}, 500, {.IncreaseLuckFactor = 25}, none, none, Unique},
        {T::Accessories3, C::Accessories, S::None, {}, 650, {.IncreaseMovementCount = 1}, none, none, Unique},
        {T::Accessories4, C::Accessories, S::None, {}, 750, {.IncreaseGoldFactor = 20}, none, none, Unique},
        {T::Accessories5, C::Accessories, S::None, {}, 700, {.IncreaseMaxLifeAmount = 2}, none, none, Unique},
        {T::LightRune, C::Accessories, S::None, {}, 0, {.IncreaseMaxLifeAmount = 1, .IncreaseLuckFactor = 15, .IncreaseGoldFactor = 15}, none, none, Prize},
        // EnemyWeapon and EnemyArmor have no row: they are filled per enemy type.
    };
    // The reference stays valid until the program shuts down, so callers may iterate over it
    // without a copy.
    return rows;
}

}  // namespace

// Meant to be run again on the same card, for instance after loading: each field it writes is
// assigned and not added to, so a second run gives the same result as the first.
void GameCardEquipmentHelper::InitEquipment(GameCardEquipment& equip, bool /*isBaseVersion*/) {
    for (const auto& row : Rows()) {
        // The first matching row wins and ends the search, so a second row for the same type would
        // have no effect.
        if (row.Type != equip.EquipmentType) continue;
        equip.EquipmentCategory = row.Category;
        equip.EquipmentSubCategory = row.Sub;
        // An empty list must stay empty here, as it stands for every class and not for none.
        equip.AllowedCharTypes = row.Classes;
        // This is the full price, also for a base version. Storing a reduced one here would mix up
        // the two, as GetGoldCost is where the quarter is applied.
        equip.SetGoldCost(row.Gold);
        // Replaces the whole effect, so a value the row does not name falls back to zero or false
        // and nothing remains from an earlier type.
        equip.Effect = row.Values;
        equip.SfxName = row.Sfx;
        equip.PrefabName = row.Prefab;
        // Example: LightRune has Prize, 14. 14 & 1 is 0, so it is no hero default; 14 & 2 is 2, so
        // it is unique; 14 & 4 and 14 & 8 are not 0, so it is neither sellable nor purchasable.
        // With Plain, the two == 0 tests give true.
        equip.IsHeroDefault = (row.RowFlags & HeroDefault) != 0;
        equip.IsUnique = (row.RowFlags & Unique) != 0;
        equip.IsSellable = (row.RowFlags & NotSellable) == 0;
        equip.IsPurchasable = (row.RowFlags & NotPurchasable) == 0;
        return;
    }
}

// The order is the catalogue's own and differs from the table's: heavy armour comes before light
// here. Being listed does not mean being for sale, as the Prize types are included although their
// IsPurchasable is false.
const std::vector<GVConsts::EquipCardTypes>& GameCardEquipmentHelper::CatalogueTypes() {
    static const std::vector<T> types = {
        T::Sword1, T::Sword2, T::Sword3, T::Hammer1, T::Hammer2, T::Axe1, T::Axe2, T::Axe3, T::Spear1, T::Spear2,
        T::Blade1, T::Blade2, T::Wand1, T::Wand2, T::Wand3, T::BlackSword, T::DwarvenHammer, T::BladeOfImmortals,
        T::Armor_h1, T::Armor_l1, T::Armor_m1, T::Shield1, T::Helmet_h1, T::Helmet_m1, T::Belt_h1,
        T::Accessories1, T::Accessories2, T::Accessories3, T::Accessories4, T::Accessories5, T::LightRune,
    };
    return types;
}
