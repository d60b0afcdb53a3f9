#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/GVConsts.h"

class GameCardSpell;

// The built-in spell table and the spell lists per category, per enemy kind and per hero. Every list holds
// freshly made, initialised cards, so a caller may change them freely.
class GameCardSpellHelper {
public:
    using SpellList = std::vector<std::shared_ptr<GameCardSpell>>;

    GameCardSpellHelper() = delete;

    // Applies the row of the spell's type.
    static void InitSpell(GameCardSpell& spell);

    static SpellList GetSpellsByCategory(GVConsts::SpellCategories spellCategory);
    static SpellList GetEnemySpells(GVConsts::EnemiesTypes enemyType);
    // The spells of the fixed category when there is one, then, when the hero may choose categories, those of
    // each chosen category in order.
    static SpellList GetHeroSpells(std::optional<GVConsts::SpellCategories> fixedCategory, int freeSpellCategories,
                                   const std::vector<GVConsts::SpellCategories>& chosenCategories);

    // The same, for a character record (an Enemy by its EnemyType; a Hero by its spell categories).
    template <class EnemyRecord>
    static SpellList GetEnemySpells(const EnemyRecord& enemy) {
        return GetEnemySpells(enemy.EnemyType);
    }
    template <class HeroRecord>
    static SpellList GetHeroSpells(const HeroRecord& hero) {
        return GetHeroSpells(hero.HasFixedSpellCategory ? std::optional(hero.FixedSpellCategory) : std::nullopt,
                             hero.FreeSpellCategories, hero.SpellsCategories);
    }

    // The spell types of a category, in list order.
    static std::vector<GVConsts::SpellCardTypes> SpellTypesOf(GVConsts::SpellCategories spellCategory);
};
