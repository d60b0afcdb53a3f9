#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"

class Hero;

// The eight hero classes and their base statistics.
class HeroStatsHelper {
public:
    HeroStatsHelper() = delete;

    // One row of the class table.
    struct HeroStats {
        GVConsts::HeroesTypes HeroType;
        int HealthPoints;
        int MoveDices;  // movement dice rolled each turn
        bool HasFixedSpellCategory;
        GVConsts::SpellCategories FixedSpellCategory;
        int FreeSpellCategories;  // categories the player chooses when there is no fixed one
        const char* SfxHurt;
        const char* SfxDeath;
        const char* DefaultName;
        int SortIndex;
    };

    // The row of a class; the barbarian's for a value outside the eight.
    static const HeroStats& GetHeroStats(GVConsts::HeroesTypes heroType);

    // The language text of "herorace" + class name.
    static std::string GetHeroRaceName(GVConsts::HeroesTypes heroType);
    // Eight new heroes: barbarian, wizard, dwarf, paladin, assassin, warmage, druid, evoker.
    static std::vector<std::shared_ptr<Hero>> GetAllHeroes();
    static void InitHero(Hero& hero) { InitHeroStats(hero); }
    // Base health, movement dice, spell categories and sounds of the hero's class, set unconditionally.
    static void InitHeroStats(Hero& hero);
    // Empty for a value outside the eight.
    static std::string GetHeroDefaultName(GVConsts::HeroesTypes heroType);
    static void InitHeroSortIndex(Hero& hero);
};
