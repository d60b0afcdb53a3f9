/*
 * Implements the played characters: class-dependent setup, worn equipment and the record of
 * enemies fought. The class selects the default cards, names, images and figure, while
 * HeroStatsHelper supplies the statistics. Equipment changes go through EquipItem and UnequipItem,
 * which recognise a card by its AssignedCardId and keep the list sorted. GameStats collects kills
 * and hurts during a dungeon and is replaced by an empty record for a new game and before saving.
 */
#include "characters/Hero.h"

#include <algorithm>

#include "characters/CharacterNames.h"
#include "characters/Enemy.h"
#include "characters/HeroEquipmentVisual.h"
#include "characters/HeroStatsHelper.h"
#include "core/lang/GRes.h"
#include "core/cards/GameCardSpellHelper.h"

namespace {

using H = GVConsts::HeroesTypes;
using T = GVConsts::EquipCardTypes;

struct DefaultEquipment {
    T Weapon;
    T Armor;
};

// Starting weapon and armour by class, in enumeration order.
constexpr DefaultEquipment kDefaults[] = {
    {T::WeaponDefBarbarian, T::ArmorDefBarbarian}, {T::WeaponDefDwarf, T::ArmorDefDwarf},
    {T::WeaponDefWizard, T::ArmorDefWizard},       {T::WeaponDefPaladin, T::ArmorDefPaladin},
    {T::WeaponDefEvoker, T::ArmorDefEvoker},       {T::WeaponDefDruid, T::ArmorDefDruid},
    {T::WeaponDefAssassin, T::ArmorDefAssassin},   {T::WeaponDefWarmage, T::ArmorDefWarmage},
};

const DefaultEquipment& DefaultsOf(H heroType) {
    const auto index = static_cast<std::size_t>(heroType);
    // A class value outside the table falls back to the first row, the barbarian equipment, so the
    // index stays within bounds.
    return kDefaults[index < std::size(kDefaults) ? index : 0];
}

bool IsKnownClass(H heroType) { return static_cast<std::size_t>(heroType) < std::size(kDefaults); }

// An unknown class gives an empty name here, unlike DefaultsOf, which falls back to the first
// class.
std::string ClassName(H heroType) { return IsKnownClass(heroType) ? std::string(EnumToName(heroType)) : ""; }

} // namespace

Hero::Hero(H heroType) : HeroType(heroType) {
    Init();
    // Has to follow Init, which sets the base statistics that the maximum health is taken from.
    _currentHealthPoints = GetMaxHealthPoints();
}

void Hero::Init() {
    IsHero = true;
    // An existing record is kept, so running Init on a restored hero does not lose the statistics
    // that were read.
    if (!GameStats) GameStats = std::make_shared<GameHeroStats>();
    LevelCharacter::Init();
    InitStats();
}

// The two base counts are set anew each time, so a value stored in them earlier does not survive
// Init. Spells are added only when the hero has none.
void Hero::InitStats() {
    BaseDisarmTrapsDiceCount = 2;
    BaseMaxItemsCount = 4;
    HeroStatsHelper::InitHeroSortIndex(*this);
    HeroStatsHelper::InitHeroStats(*this);
    AddFixedSpells();
}

void Hero::InitEquipmentVisual() { HeroEquipmentVisual::InitEquipmentVisual(*this); }

void Hero::InitAsset(const MapItem&, int row, int col) {
    Row = row;
    Col = col;
    LevelCharacter::InitAsset();
}

void Hero::InitForNewGame(bool isStatsRestored) {
    LevelCharacter::InitForNewGame(isStatsRestored);
    // A new object replaces the old one instead of clearing it, so a holder of the old pointer
    // still sees the finished summary.
    GameStats = std::make_shared<GameHeroStats>();
}

void Hero::PrepareForSave(bool isQuestCompleted) {
    LevelCharacter::PrepareForSave(isQuestCompleted);
    // Fields saves GameStats too, so emptying it first keeps the kills of the finished dungeon out
    // of the record.
    GameStats = std::make_shared<GameHeroStats>();
}

std::string Hero::GetCharacterName() const { return HeroStatsHelper::GetHeroDefaultName(HeroType); }

std::string Hero::GetIconFileNoPath() const { return "char-" + ClassName(HeroType) + "-icon"; }

std::string Hero::GetImageFileNoPath() const { return ClassName(HeroType) + "-icon-wide"; }

std::string Hero::GetAbilitiesDescription() const { return GRes::GetString("heroAbilities" + ClassName(HeroType)); }

std::shared_ptr<GameCardEquipment> Hero::GetDefaultAttackWeapon() const {
    return std::make_shared<GameCardEquipment>(DefaultsOf(HeroType).Weapon);
}

std::shared_ptr<GameCardEquipment> Hero::GetDefaultDefenseArmor() const {
    return std::make_shared<GameCardEquipment>(DefaultsOf(HeroType).Armor);
}

void Hero::AddFixedSpells() {
    if (!Spells.empty()) return;
    for (auto& spell : GameCardSpellHelper::GetHeroSpells(*this)) Spells.push_back(std::move(spell));
}

std::string Hero::GetPrefab() const {
    // A transformed hero uses the figure of the creature; the class figure returns once
    // IsTransformed is false.
    if (IsTransformed) return CharacterNames::EnemyTemplateName(TransformationCreature);
    return CharacterNames::HeroTemplateName(HeroType);
}

bool Hero::IsUsingWand() const {
    return HeroType == H::wizard || HeroType == H::evoker || HeroType == H::druid || HeroType == H::warmage;
}

bool Hero::IsEquipped(const GameCardEquipment& equipment) const {
    // Compares card ids, not pointers or card types, so a second card of the same type does not
    // count as worn.
    return std::any_of(Equipments.begin(), Equipments.end(),
                       [&](const auto& worn) { return worn && worn->AssignedCardId == equipment.AssignedCardId; });
}

void Hero::EquipItem(const std::shared_ptr<GameCardEquipment>& item, bool forceEquip) {
    if (!item) return;
    bool isBlocked = false;
    // Runs from the end so that erasing a card does not shift the ones still to be looked at.
    for (auto i = Equipments.size(); i-- > 0;) {
        const auto& worn = Equipments[i];
        if (!worn || worn->EquipmentCategory != item->EquipmentCategory) continue;
        // Only cards of the same category compete. Without forceEquip a new weapon replaces the
        // default weapon, but any other worn weapon stays and blocks the new one. With forceEquip
        // the worn card gives way in either case.
        if (forceEquip || worn->IsHeroDefault) Equipments.erase(Equipments.begin() + static_cast<std::ptrdiff_t>(i));
        else isBlocked = true;
    }
    if (isBlocked) return;
    // This comes after the blocked check, so a two-handed style card that is turned down does not
    // cost the hero the shield.
    if (item->Effect.IsForbidShield)
        std::erase_if(Equipments, [](const auto& worn) {
            return worn && worn->EquipmentCategory == GVConsts::EquipCategories::Shield;
        });
    Equipments.push_back(item);
    // The sort is stable: cards that compare as equal keep the order in which they were put on.
    std::stable_sort(Equipments.begin(), Equipments.end(),
                     [](const auto& a, const auto& b) { return a && a->CompareTo(b.get()) < 0; });
}

void Hero::UnequipItem(const GameCardEquipment& item) {
    std::erase_if(Equipments, [&](const auto& worn) { return worn && worn->AssignedCardId == item.AssignedCardId; });
}

bool Hero::IsShieldForbidden() const {
    return std::any_of(Equipments.begin(), Equipments.end(),
                       [](const auto& worn) { return worn && worn->Effect.IsForbidShield; });
}

void Hero::StoreEnemyKilled(const Enemy& enemy) {
    if (!GameStats) GameStats = std::make_shared<GameHeroStats>();
    // A killed enemy leaves the hurt list, so a fight that wounds and then kills it is recorded as
    // a kill only.
    std::erase_if(GameStats->HurtEnemies, [&](const auto& hurt) { return hurt.CharId == enemy.CharId; });
    GameStats->KilledEnemies.emplace_back(enemy);
}

void Hero::StoreEnemyHurt(const Enemy& enemy) {
    if (!GameStats) GameStats = std::make_shared<GameHeroStats>();
    const auto& hurt = GameStats->HurtEnemies;
    // Several hits on one enemy leave a single entry, found by its CharId.
    if (std::none_of(hurt.begin(), hurt.end(), [&](const auto& entry) { return entry.CharId == enemy.CharId; }))
        GameStats->HurtEnemies.emplace_back(enemy);
}

int Hero::CompareTo(const LevelCharacter* other) const {
    const auto* hero = dynamic_cast<const Hero*>(other);
    // A null pointer or a character that is not a hero fails the cast and compares as equal.
    if (!hero) return 0;
    // The lower index comes first: 1 against 3 gives -1, and 3 against 1 gives 1.
    return SortIndex < hero->SortIndex ? -1 : (SortIndex > hero->SortIndex ? 1 : 0);
}

void Hero::Fields(JsonVisitor& v) {
    LevelCharacter::Fields(v);
    v("ht", HeroType);
    v("gtsss", GameStats);
    // Not needed in the record, because InitStats sets the sort index again through
    // HeroStatsHelper.
    v.NotSaved("SortIndex", SortIndex);
}
