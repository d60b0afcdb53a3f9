/*
 * Compares the heroes and enemies that the stats helpers produce with tables of expected values,
 * then checks what may override those values: level data, an already set health and the language
 * texts. Most checks go through a built Hero or Enemy, so they cover the lookup and the
 * construction together. Two tests change state that outlives them, the resource folder and the
 * CardRules hook, and undo it as their last steps; a new test that touches either has to do the
 * same.
 */
#include <array>
#include <filesystem>
#include <set>
#include <string>

#include "CharacterFixture.h"
#include "TempDataFolder.h"
#include "characters/EnemyStatsHelper.h"
#include "characters/HeroStatsHelper.h"
#include "core/cards/CardRules.h"
#include "core/lang/GRes.h"
#include "core/records/MapItem.h"

namespace {

using H = GVConsts::HeroesTypes;
using E = GVConsts::EnemiesTypes;
using Cat = GVConsts::SpellCategories;
using Attack = GVConsts::AttackTypes;

using StatsTables = CharacterTest;

TEST_F(StatsTables, EveryHeroClass) {
    // One expected hero. With hasFixed false the fixed column is not compared, so the fire given
    // for the wizard and the warmage is only a filler.
    struct Row {
        H type;
        int health, moveDice;
        bool hasFixed;
        Cat fixed;
        int free;
        std::string hurt, death, name;
        int sortIndex, attack, defense;
    };
    // The attack and defence columns are totals with the starting equipment on, not bare class
    // values.
    const Row rows[] = {
        {H::barbarian, 8, 2, true, Cat::barbarian, 0, "sfx-char-male-hurt1", "sfx-char-male-die1", "Brogrer", 0, 3, 2},
        {H::dwarf, 7, 2, true, Cat::dwarf, 0, "sfx-char-male-hurt2", "sfx-char-male-die1", "Thakar", 2, 2, 2},
        {H::wizard, 4, 2, false, Cat::fire, 3, "sfx-char-male-hurt3", "sfx-char-male-die2", "Rewyn", 1, 1, 2},
        {H::paladin, 5, 2, true, Cat::paladin, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Eryn", 3, 2, 2},
        {H::evoker, 4, 2, true, Cat::evoker, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Sabil", 6, 1, 2},
        {H::druid, 5, 2, true, Cat::druid, 0, "sfx-char-female-hurt1", "sfx-char-female-die1", "Saega", 4, 1, 2},
        {H::assassin, 6, 2, true, Cat::assassin, 0, "sfx-char-female-hurt2", "sfx-char-female-die1", "Lyne", 5, 2, 2},
        {H::warmage, 5, 2, false, Cat::fire, 1, "sfx-char-female-hurt2", "sfx-char-female-die1", "Wynna", 7, 1, 2},
    };
    for (const auto& row : rows) {
        // Names the class in the failure message, since all rows share the same lines.
        SCOPED_TRACE(std::string(EnumToName(row.type)));
        const Hero hero(row.type);
        EXPECT_EQ(hero.BaseHealthPoints, row.health);
        EXPECT_EQ(hero.CurrentHealthPoints(), row.health);
        EXPECT_EQ(hero.BaseMovePoints, row.moveDice);
        EXPECT_EQ(hero.HasFixedSpellCategory, row.hasFixed);
        if (row.hasFixed) {
            EXPECT_EQ(hero.FixedSpellCategory, row.fixed);
        }
        EXPECT_EQ(hero.FreeSpellCategories, row.free);
        EXPECT_EQ(hero.SfxHurtName, row.hurt);
        EXPECT_EQ(hero.SfxDeathName, row.death);
        EXPECT_EQ(hero.Name, row.name);
        EXPECT_EQ(HeroStatsHelper::GetHeroDefaultName(row.type), row.name);
        EXPECT_EQ(hero.SortIndex, row.sortIndex);
        EXPECT_EQ(hero.BaseDisarmTrapsDiceCount, 2);
        EXPECT_EQ(hero.BaseMaxItemsCount, 4);
        EXPECT_TRUE(hero.IsHero);
        // Default weapon and armour as worn for a new game.
        EXPECT_EQ(hero.GetCurrentAttackDices(), row.attack);
        EXPECT_EQ(hero.GetCurrentDefenseDices(Attack::Melee), row.defense);
        // Only the classes with a fixed category know spells before choosing.
        EXPECT_EQ(hero.Spells.empty(), !row.hasFixed);
    }
    // A value cast from outside the table above has to give an empty name instead of failing.
    EXPECT_EQ(HeroStatsHelper::GetHeroDefaultName(static_cast<H>(42)), "");
}

TEST_F(StatsTables, FixedSpellsAndTheHeroList) {
    const Hero barbarian(H::barbarian);
    // Fatal on a wrong size, because the next lines index both elements.
    ASSERT_EQ(barbarian.Spells.size(), 2u);
    EXPECT_EQ(barbarian.Spells[0]->SpellType, GVConsts::SpellCardTypes::Barbarian1);
    EXPECT_EQ(barbarian.Spells[1]->SpellType, GVConsts::SpellCardTypes::Barbarian2);
    EXPECT_TRUE(Hero(H::warmage).Spells.empty());

    std::vector<H> order;
    for (const auto& hero : HeroStatsHelper::GetAllHeroes()) order.push_back(hero->HeroType);
    // This order is not the one SortIndex gives: the assassin, with 5, comes before the druid,
    // with 4. Sorting the list by that field would break the test.
    EXPECT_EQ(order, (std::vector<H>{H::barbarian, H::wizard, H::dwarf, H::paladin, H::assassin, H::warmage,
                                     H::druid, H::evoker}));
}

TEST_F(StatsTables, EveryEnemyKind) {
    // One expected enemy kind. A range of 0 goes with an empty projectile and marks a kind without
    // a ranged attack; move is compared with movement points directly.
    struct Row {
        E type;
        int health, move, gold, attack, defense;
        std::string projectile;
        int range;
        std::string attackSfx, steps, hurt, death;
    };
    // The evo kinds have a gold value of 0, so killing one carries no base reward.
    const Row rows[] = {
        {E::goblin_warrior, 1, 10, 8, 2, 1, "", 0, "sfx-attack-melee3", "sfx-game-steps-hum4", "sfx-char-monster-hurt5", "sfx-char-monster-die4"},
        {E::goblin_archer, 1, 10, 8, 2, 1, "ProjectileArrow", 3, "sfx-attack-arrow", "sfx-game-steps-hum4", "sfx-char-monster-hurt5", "sfx-char-monster-die4"},
        {E::skeleton_warrior, 1, 6, 10, 2, 2, "", 0, "sfx-attack-melee1", "sfx-game-steps-hum6", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
        {E::orc_warrior, 1, 8, 15, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die7"},
        {E::orc_archer, 1, 8, 15, 3, 2, "ProjectileArrow", 4, "sfx-attack-arrow", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die7"},
        {E::deadwarrior, 1, 5, 15, 2, 3, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum2", "sfx-char-monster-hurt4", "sfx-char-monster-die7"},
        {E::troll_warrior, 2, 4, 20, 3, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
        {E::troll_wizard, 2, 8, 20, 1, 2, "ProjectileGreenFire", 4, "sfx-attack-wand-std", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
        {E::ifrit, 1, 10, 20, 3, 2, "", 0, "sfx-attack-melee6", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die2"},
        {E::helldog, 2, 6, 25, 3, 3, "", 0, "sfx-attack-melee6", "sfx-game-steps-monster1", "sfx-char-monster-hurt1", "sfx-char-monster-die2"},
        {E::darkknight, 3, 6, 25, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum7", "sfx-char-monster-hurt1", "sfx-char-male-die1"},
        {E::ogre, 2, 7, 40, 2, 3, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt6", "sfx-char-monster-die2"},
        {E::skeleton_wizard, 3, 7, 40, 4, 4, "ProjectileDarkness", 5, "sfx-attack-wand-std", "sfx-game-steps-hum2", "sfx-char-monster-hurt1", "sfx-char-monster-die9"},
        {E::cyclops, 4, 4, 50, 5, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die3"},
        {E::chaos_lord, 3, 7, 75, 4, 4, "", 0, "sfx-attack-melee2", "sfx-game-steps-hum5", "sfx-char-male-hurt4", "sfx-char-male-die1"},
        {E::daemon, 3, 6, 90, 4, 5, "", 0, "sfx-attack-melee3", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die6"},
        {E::evo_troll, 1, 7, 0, 2, 1, "", 0, "sfx-attack-melee4", "sfx-game-steps-hum7", "sfx-char-monster-hurt7", "sfx-char-monster-die7"},
        {E::evo_minotaur, 2, 6, 0, 2, 2, "", 0, "sfx-attack-melee7", "sfx-game-steps-hum3", "sfx-char-monster-hurt1", "sfx-char-monster-die6"},
        {E::evo_golem, 3, 5, 0, 3, 2, "", 0, "sfx-attack-melee4", "sfx-game-steps-monster1", "sfx-char-monster-hurt2", "sfx-char-monster-die3"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(EnumToName(row.type)));
        const Enemy enemy(row.type);
        EXPECT_EQ(enemy.BaseHealthPoints, row.health);
        EXPECT_EQ(enemy.BaseMovePoints, row.move);
        // With no effects on a fresh enemy, the computed maximum has to equal the base value.
        EXPECT_EQ(enemy.GetMaxMovementPoints(), row.move);
        EXPECT_EQ(enemy.GoldPerKill, row.gold);
        EXPECT_EQ(enemy.GetCurrentAttackDices(), row.attack);
        EXPECT_EQ(enemy.GetCurrentDefenseDices(Attack::Melee), row.defense);
        EXPECT_EQ(enemy.SfxSteps, row.steps);
        EXPECT_EQ(enemy.SfxHurtName, row.hurt);
        EXPECT_EQ(enemy.SfxDeathName, row.death);
        EXPECT_EQ(enemy.GetWeaponSfx(true), row.attackSfx);
        // The armour card has to carry the same sound, range and projectile as the weapon card.
        // For goblin_archer both must give range 3 and ProjectileArrow, so a change to one card
        // alone fails here.
        for (const auto& card : {EnemyStatsHelper::GetEnemyWeapon(row.type), EnemyStatsHelper::GetEnemyArmor(row.type)}) {
            EXPECT_EQ(card->SfxName, row.attackSfx);
            EXPECT_EQ(card->Effect.IsAllowRangedAttack, row.range > 0);
            EXPECT_EQ(card->Effect.RangeSize, row.range);
            EXPECT_EQ(card->Effect.ProjectileType, row.projectile);
        }
        EXPECT_EQ(EnemyStatsHelper::GetEnemyArmor(row.type)->EquipmentCategory, GVConsts::EquipCategories::Armor);
        EXPECT_EQ(enemy.Name, GRes::GetString("enemy_" + std::string(EnumToName(row.type))));
        // The line above would also pass if both sides fell back to the same raw key; this one
        // rules out the fallback to the kind's name.
        EXPECT_NE(enemy.Name, std::string(EnumToName(row.type)));  // the language's name, not the kind's
    }
}

TEST_F(StatsTables, AnEnemyWithoutALanguageTextIsCalledByItsKind) {
    // Has to live until the resource folder has been set back below, as the manager reads from its
    // path.
    const TempDataFolder noTexts("deepward-no-texts-");
    BaseResourceManager::SetResourceFolder(noTexts.Path());
    BaseResourceManager::ReloadAll();
    EXPECT_EQ(EnemyStatsHelper::GetEnemyName(E::ogre), "ogre");
    // The folder is static state, so later tests would run without texts if it stayed changed. The
    // last expectation shows that the texts are really back.
    BaseResourceManager::SetResourceFolder(DEEPWARD_DEFAULT_ASSETS_DIR);
    BaseResourceManager::ReloadAll();
    EXPECT_NE(EnemyStatsHelper::GetEnemyName(E::ogre), "ogre");
}

TEST_F(StatsTables, TransformationKindsHaveNoValues) {
    // These kinds are forms a hero takes on; their own health, gold and dice all stay at 0.
    for (E type : {E::transf_wolf, E::transf_leopard, E::transf_lizard}) {
        const Enemy form(type);
        EXPECT_EQ(form.BaseHealthPoints, 0);
        EXPECT_EQ(form.GoldPerKill, 0);
        EXPECT_EQ(EnemyStatsHelper::GetEnemyWeapon(type)->Effect.AttackDiceAbsolute, 0);
        EXPECT_EQ(EnemyStatsHelper::GetEnemyArmor(type)->Effect.DefenseDiceAbsolute, 0);
    }
}

TEST_F(StatsTables, LevelDataWinsOverTheKindsValues) {
    // Gold from the level data; above 100 it is rounded down to a multiple of 5.
    const std::pair<int, int> golds[] = {{60, 60}, {100, 100}, {135, 135}, {137, 135}, {0, 40}};
    // 137 becomes 135, the next lower multiple of 5, while 60 and 100 pass unchanged. A prize of 0
    // means none was given, so the ogre's 40 from the kind table applies.
    for (const auto& [prize, expected] : golds) {
        MapItem asset;
        asset.Item = std::make_shared<EditorItem>();
        asset.Item->Name = "char-enemy-ogre";
        asset.PrizeGold = prize;
        const Enemy ogre(asset, 6, 8);
        EXPECT_EQ(ogre.EnemyType, E::ogre);
        EXPECT_EQ(ogre.GoldPerKill, expected) << prize;
    }

    // A boss that overrides only part of its kind: name, attack dice and reward card come from the
    // level, while health stays at the cyclops's 4.
    MapItem boss;
    boss.Item = std::make_shared<EditorItem>();
    boss.Item->Name = "char-enemy-cyclops";
    boss.IsSpecial = true;
    boss.SpecialCharName = "  Gorm the Old ";
    // Replaces the 5 dice the kind table gives a cyclops; the two are not added up.
    boss.CustomAttackDice = 7;
    boss.PrizeCardId = 400;
    const Enemy gorm(boss, 10, 12);
    EXPECT_TRUE(gorm.IsEnemyBoss);
    // Spaces around the level's name are cut off, those inside it are kept.
    EXPECT_EQ(gorm.Name, "Gorm the Old");
    EXPECT_EQ(gorm.GetCurrentAttackDices(), 7);
    EXPECT_EQ(gorm.RewardCardId, 400);
    EXPECT_EQ(gorm.SpriteRotation, 180.0f);  // a boss faces the editor's rotation 0
    EXPECT_FLOAT_EQ(gorm.visualScale, 0.91f);
    EXPECT_EQ(gorm.CurrentHealthPoints(), 4);

    // Init must fill only what is still unset: the health of 5 survives although the kind has 1,
    // and the movement of 10 comes from the kind.
    Enemy placed;  // as read from a level state with its own health
    placed.EnemyType = E::goblin_warrior;
    placed.BaseHealthPoints = 5;
    placed.Init();
    EXPECT_EQ(placed.BaseHealthPoints, 5);
    EXPECT_EQ(placed.BaseMovePoints, 10);
}

TEST_F(StatsTables, SpellTextsSeeTheEvokedCreatures) {
    // Puts in place the hook that CardRules::GetNewEnemyStats asks, which lets card code reach
    // enemy values. The four numbers below are the evo_golem row of the kind table: 3 attack, 2
    // defence, 3 health, 5 movement.
    EnemyStatsHelper::InstallCardRules();
    const auto golem = CardRules::GetNewEnemyStats(E::evo_golem);
    EXPECT_EQ(golem.AttackDice, 3);
    EXPECT_EQ(golem.DefenseDice, 2);
    EXPECT_EQ(golem.MaxHealthPoints, 3);
    EXPECT_EQ(golem.MaxMovementPoints, 5);
    // The hook is static, so it is cleared to keep the tests that follow independent of this one.
    CardRules::NewEnemyStats = nullptr;
}

} // namespace
