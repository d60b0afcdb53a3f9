/*
 * Keeps the class values in one constant table and copies them into heroes. The enumeration value
 * is the row index, so the table and the enumeration must stay in the same order. For a value
 * outside the table the statistics fall back to the first row, while the name lookups return an
 * empty string.
 */
#include "characters/HeroStatsHelper.h"

#include <array>

#include "characters/Hero.h"
#include "core/lang/GRes.h"

namespace {

using H = GVConsts::HeroesTypes;
using Cat = GVConsts::SpellCategories;
constexpr bool Fixed = true, Free = false;

// Health, movement dice, spells, sounds, default name and sort index per class, in enumeration order.
const std::array<HeroStatsHelper::HeroStats, 8> kHeroes = {{
    {H::barbarian, 8, 2, Fixed, Cat::barbarian, 0, "sfx-char-male-hurt1", "sfx-char-male-die1", "Brogrer", 0},
    {H::dwarf, 7, 2, Fixed, Cat::dwarf, 0, "sfx-char-male-hurt2", "sfx-char-male-die1", "Thakar", 2},
    {H::wizard, 4, 2, Free, Cat::fire, 3, "sfx-char-male-hurt3", "sfx-char-male-die2", "Rewyn", 1},
    {H::paladin, 5, 2, Fixed, Cat::paladin, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Eryn", 3},
    {H::evoker, 4, 2, Fixed, Cat::evoker, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Sabil", 6},
    {H::druid, 5, 2, Fixed, Cat::druid, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Saega", 4},
    {H::assassin, 6, 2, Fixed, Cat::assassin, 0, "sfx-char-female-hurt2", "sfx-char-female-die1", "Lyne", 5},
    {H::warmage, 5, 2, Free, Cat::fire, 1, "sfx-char-female-hurt2", "sfx-char-female-die1", "Wynna", 7},
}};

// The cast turns a negative value into a huge unsigned one, so a single comparison rejects both
// ends of the range.
bool IsKnown(H heroType) { return static_cast<std::size_t>(heroType) < kHeroes.size(); }

} // namespace

// The HeroType column is not consulted: a row moved out of order would hand its values to another
// class. The reference points into the static table and stays valid.
const HeroStatsHelper::HeroStats& HeroStatsHelper::GetHeroStats(H heroType) {
    return kHeroes[IsKnown(heroType) ? static_cast<std::size_t>(heroType) : 0];
}

std::string HeroStatsHelper::GetHeroRaceName(H heroType) {
    if (!IsKnown(heroType)) return {};
    return GRes::GetString("herorace" + std::string(EnumToName(heroType)));
}

std::vector<std::shared_ptr<Hero>> HeroStatsHelper::GetAllHeroes() {
    std::vector<std::shared_ptr<Hero>> heroes;
    // This order is neither the table's nor that of SortIndex: the assassin (5) comes before the
    // druid (4).
    for (H type : {H::barbarian, H::wizard, H::dwarf, H::paladin, H::assassin, H::warmage, H::druid, H::evoker})
        heroes.push_back(std::make_shared<Hero>(type));
    return heroes;
}

// Sets base values only; current health and the sort index are left as they are. A wizard, for
// example, gets 4 health, 2 dice and 3 free categories.
void HeroStatsHelper::InitHeroStats(Hero& hero) {
    const auto& stats = GetHeroStats(hero.HeroType);
    hero.BaseHealthPoints = stats.HealthPoints;
    hero.BaseMovePoints = stats.MoveDices;
    hero.HasFixedSpellCategory = stats.HasFixedSpellCategory;
    hero.FixedSpellCategory = stats.FixedSpellCategory;
    hero.FreeSpellCategories = stats.FreeSpellCategories;
    hero.SfxHurtName = stats.SfxHurt;
    hero.SfxDeathName = stats.SfxDeath;
}

std::string HeroStatsHelper::GetHeroDefaultName(H heroType) {
    // The check is needed because GetHeroStats would answer an unknown class with the barbarian's
    // row and so with its name.
    return IsKnown(heroType) ? GetHeroStats(heroType).DefaultName : std::string();
}

void HeroStatsHelper::InitHeroSortIndex(Hero& hero) { hero.SortIndex = GetHeroStats(hero.HeroType).SortIndex; }
