/*
 * Builds equipment, item and spell cards from their types and checks prices, effects, texts,
 * ordering and the saved form. A constructor fills in the table values at once, while a card read
 * from JSON carries only its saved keys until Init runs. Culture, resource folder and the two
 * CardRules hooks are shared static state, so the fixture puts them back after each test. Many
 * expectations are concrete numbers, so a changed table row shows up here as well as changed code.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/lang/BaseResourceManager.h"
#include "core/cards/CardRules.h"
#include "core/lang/CultureContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardEquipmentHelper.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellHelper.h"
#include "core/storage/ObjectHelper.h"

namespace {

using Equip = GVConsts::EquipCardTypes;
using Item = GVConsts::ItemCardTypes;
using Spell = GVConsts::SpellCardTypes;
using Hero = GVConsts::HeroesTypes;
using Category = GVConsts::SpellCategories;

// Cards read their texts from the game's English tables unless a test says otherwise.
class Cards : public ::testing::Test {
protected:
    void SetUp() override {
        CultureContext::SetCurrentCulture("en");
        CardRules::RandomSpawnEnemyType = nullptr;
        CardRules::NewEnemyStats = nullptr;
    }
    void TearDown() override {
        CultureContext::SetCurrentCulture("");
        BaseResourceManager::SetResourceFolder(DEEPWARD_DEFAULT_ASSETS_DIR);
        // A hook may capture locals of a test by reference, as in
        // SpawnMonsterDrawsItsEnemyOnEveryInit; left installed, it would refer to variables that
        // no longer exist.
        CardRules::RandomSpawnEnemyType = nullptr;
        CardRules::NewEnemyStats = nullptr;
    }
};

// Reduces a list to its types, in order. Whole cards would not suit a comparison with a literal
// list, because each copy has its own id.
std::vector<Spell> TypesOf(const GameCardSpellHelper::SpellList& spells) {
    std::vector<Spell> types;
    for (const auto& spell : spells) types.push_back(spell->SpellType);
    return types;
}

}  // namespace

// A name missing from the table falls back to the enumerator's name, so a name that differs from
// it must come from the table. The loops run over the enums, so a new type without a text fails
// here with no change to the test.
TEST_F(Cards, EveryCardTypeBuildsWithItsTableName) {
    for (const auto type : EnumMembers<Equip>()) {
        const GameCardEquipment card(type);
        EXPECT_NE(card.Name, EnumToName(type)) << EnumToName(type);
    }
    for (const auto type : EnumMembers<Item>()) {
        const GameCardItem card(type, 10);
        EXPECT_NE(card.Name, EnumToName(type)) << EnumToName(type);
        EXPECT_FALSE(card.Description.empty()) << EnumToName(type);
    }
    for (const auto type : EnumMembers<Spell>()) {
        const GameCardSpell card(type);
        EXPECT_NE(card.Name, EnumToName(type)) << EnumToName(type);
        EXPECT_FALSE(card.Description.empty()) << EnumToName(type);
    }
}

TEST_F(Cards, EquipmentRowsMatchTheTable) {
    using C = GVConsts::EquipCategories;
    using S = GVConsts::EquipSubCategories;
    const struct {
        Equip type;
        C category;
        S sub;
        // Armour gives defense dice outright while the shield uses the increase: Armor_h1 has
        // defense 4, Shield1 has defense 0 and an increase of 1.
        int gold, attack, defense, defenseIncrease;
        // An empty list means no class restriction: LightRune has one, and IsHeroAllowed still
        // accepts wizard and barbarian for it. Vectors are compared, so the order of the classes
        // counts too.
        std::vector<Hero> classes;
    } rows[] = {
        {Equip::WeaponDefWizard, C::Weapon, S::Wand, 0, 1, 0, 0, {Hero::wizard}},
        {Equip::ArmorDefAssassin, C::Armor, S::Light, 0, 0, 2, 0, {Hero::assassin}},
        {Equip::Sword1, C::Weapon, S::Sword, 500, 3, 0, 0, {Hero::barbarian, Hero::dwarf, Hero::paladin, Hero::warmage}},
        {Equip::Wand1, C::Weapon, S::Wand, 450, 2, 0, 0, {Hero::wizard, Hero::evoker, Hero::druid, Hero::warmage}},
        {Equip::Armor_m1, C::Armor, S::Magic, 850, 0, 3, 0, {Hero::wizard, Hero::druid, Hero::evoker, Hero::warmage}},
        {Equip::Armor_h1, C::Armor, S::Heavy, 1600, 0, 4, 0, {Hero::barbarian, Hero::dwarf, Hero::paladin}},
        {Equip::Shield1, C::Shield, S::Heavy, 700, 0, 0, 1, {Hero::barbarian, Hero::dwarf, Hero::paladin}},
        {Equip::Belt_h1, C::Belt, S::None, 350, 0, 0, 0, {}},
        {Equip::LightRune, C::Accessories, S::None, 0, 0, 0, 0, {}},
    };
    for (const auto& row : rows) {
        const GameCardEquipment card(row.type);
        SCOPED_TRACE(std::string(EnumToName(row.type)));
        EXPECT_EQ(card.EquipmentCategory, row.category);
        EXPECT_EQ(card.EquipmentSubCategory, row.sub);
        EXPECT_EQ(card.GoldCost(), row.gold);
        EXPECT_EQ(card.Effect.AttackDiceAbsolute, row.attack);
        EXPECT_EQ(card.Effect.DefenseDiceAbsolute, row.defense);
        EXPECT_EQ(card.Effect.DefenseDiceIncrease, row.defenseIncrease);
        EXPECT_EQ(card.AllowedCharTypes, row.classes);
    }

    const GameCardEquipment hammer(Equip::Hammer2);
    EXPECT_TRUE(hammer.Effect.IsForbidShield && hammer.Effect.IsAllowDiagonalAttack);
    EXPECT_EQ(hammer.Effect.TargetSkipTurnPct, 10);
    const GameCardEquipment wand(Equip::Wand3);
    EXPECT_TRUE(wand.Effect.IsAllowRangedAttack);
    EXPECT_EQ(wand.Effect.RangeSize, 4);
    EXPECT_EQ(wand.Effect.IncreaseLifeOnSpell, 1);
    EXPECT_EQ(wand.Effect.ProjectileType, "ProjectileLightning");
    EXPECT_EQ(GameCardEquipment(Equip::Armor_h1).Effect.DecreaseMovementCount, 1);
    const GameCardEquipment rune(Equip::LightRune);
    EXPECT_EQ(rune.Effect.IncreaseLuckFactor, 15);
    EXPECT_EQ(rune.Effect.IncreaseGoldFactor, 15);
}

TEST_F(Cards, StartingPrizeAndAccessoryRules) {
    for (const auto type : EnumMembers<Equip>()) {
        const GameCardEquipment card(type);
        SCOPED_TRACE(std::string(EnumToName(type)));
        // The comparisons with this flag work both ways: a prize can be neither sold nor bought,
        // and every other type must be both sellable and purchasable.
        const bool prize = type == Equip::BlackSword || type == Equip::DwarvenHammer ||
                           type == Equip::BladeOfImmortals || type == Equip::LightRune;
        EXPECT_EQ(!card.IsSellable, prize);
        EXPECT_EQ(!card.IsPurchasable, prize);
        if (prize) {
            EXPECT_EQ(card.GoldCost(), 0);
        }
        if (card.IsHeroDefault) {
            EXPECT_EQ(card.AllowedCharTypes.size(), 1u);
        }
        if (card.EquipmentCategory == GVConsts::EquipCategories::Accessories) {
            EXPECT_TRUE(card.IsUnique);
            EXPECT_TRUE(card.IsHeroAllowed(Hero::wizard) && card.IsHeroAllowed(Hero::barbarian));
        }
        if (card.IsHeroDefault && card.EquipmentCategory == GVConsts::EquipCategories::Armor) {
            EXPECT_TRUE(card.SfxName.empty() && card.PrefabName.empty());
        }
        const bool tableWeapon = card.EquipmentCategory == GVConsts::EquipCategories::Weapon &&
                                 type != Equip::EnemyWeapon && type != Equip::EnemyArmor;
        if (tableWeapon) {
            EXPECT_FALSE(card.SfxName.empty());
            // Prize weapons have no prefab and the other weapons must have one. LightRune does not
            // get this far because it is an accessory.
            EXPECT_EQ(card.PrefabName.empty(), prize);
        }
    }
}

// Equipment sells for 60% of its current price, so 500 gives 300. A used piece costs a quarter of
// the full price, 125, and sells for 60% of that, 75.
TEST_F(Cards, CostsAndSellPrices) {
    const GameCardEquipment sword(Equip::Sword1), usedSword(Equip::Sword1, true);
    EXPECT_EQ(sword.GoldCost(), 500);
    EXPECT_EQ(sword.SellCost(), 300);
    EXPECT_EQ(usedSword.GoldCost(), 125);
    EXPECT_EQ(usedSword.SellCost(), 75);
    EXPECT_EQ(usedSword.RepairCost(), 300);  // from the full price
    // The full price is 1450, and 60% of it is 870.
    EXPECT_EQ(GameCardEquipment(Equip::Hammer2).RepairCost(), 850);  // 870 down to a multiple of 25
    EXPECT_EQ(GameCardEquipment(Equip::Blade1).SellCost(), 330);
    EXPECT_EQ(GameCardEquipment(Equip::Helmet_m1, true).GoldCost(), 225);
    EXPECT_EQ(GameCardEquipment(Equip::Helmet_m1, true).SellCost(), 135);
    GameCardEquipment cheap(Equip::Belt_h1);
    cheap.SetGoldCost(40);
    EXPECT_EQ(cheap.RepairCost(), 24);  // below 26: as it is

    const struct {
        Item type;
        // Items sell for a fifth of their price, taken down to a multiple of 5: 180 gives 36, then
        // 35.
        int cost, sell;
    } items[] = {
        {Item::AddLifePointsB, 200, 40}, {Item::IncreaseAttackTurnB, 180, 35}, {Item::AddLifePointsA, 100, 20},
        {Item::DoubleMovement, 0, 0},    {Item::GoldChest, 0, 0},
    };
    for (const auto& item : items) {
        const GameCardItem card(item.type, 50);
        EXPECT_EQ(card.GoldCost(), item.cost) << EnumToName(item.type);
        EXPECT_EQ(card.GetSellCost(), item.sell) << EnumToName(item.type);
    }

    GameCardSpell spell(Spell::Fire1);
    EXPECT_EQ(spell.GoldCost(), 0);
    // A spell built from its type costs 0 until a price is set. It then sells for three quarters
    // of that price, 82.5 for 110.
    spell.SetGoldCost(110);
    EXPECT_EQ(spell.GetSellCost(), 80);  // 82.5 truncated, down to a multiple of 5
}

TEST_F(Cards, NamesDescriptionsAndImages) {
    EXPECT_EQ(GameCardEquipment(Equip::Sword1, true).Name, "Short Sword (Used)");
    EXPECT_EQ(GameCardEquipment(Equip::WeaponDefDwarf).Name, GameCardEquipment(Equip::WeaponDefWizard).Name);
    EXPECT_EQ(GameCardEquipment(Equip::ArmorDefBarbarian).Description, "");  // no effect line
    // The description has one line for each effect, joined by line feeds with none at the end.
    EXPECT_EQ(GameCardEquipment(Equip::Axe3).Description, "Max health: +1\nAttacks diagonally\nTwo-handed: no shield");
    EXPECT_EQ(GameCardEquipment(Equip::LightRune).Description, "Max health: +1\nLuck: +15%\nGold found: +15%");
    // Attack dice are left out of the text: Wand1 has 2 of them in EquipmentRowsMatchTheTable, yet
    // only its range is described.
    EXPECT_EQ(GameCardEquipment(Equip::Wand1).Description, "Ranged attack, range 2");
    EXPECT_EQ(GameCardItem(Item::GoldPurse, 27).Description, "The purse holds 27 gold coins.");
    EXPECT_EQ(GameCardItem(Item::AddLifePointsB, 0).Description, "Restores 4 health points, up to the maximum.");
    EXPECT_EQ(GameCardSpell(Spell::Air3).Description, "Enemies nearby lose 80% of their movement for 2 turns.");
    EXPECT_EQ(GameCardSpell(Spell::Druid2).Description, "Turns you into a leopard for 5 turns. Attack -1, defense +2, movement +1.");

    // The golem's numbers come from this hook. Four different values show that each lands in its
    // own place: attack, defense, health, movement. The hook has to be set before the card is
    // built, because the constructor makes the description.
    CardRules::NewEnemyStats = [](GVConsts::EnemiesTypes type) {
        EXPECT_EQ(type, GVConsts::EnemiesTypes::evo_golem);
        return CardRules::CreatureStats{4, 3, 12, 5};
    };
    EXPECT_EQ(GameCardSpell(Spell::Evoker3).Description,
              "Summons a golem to fight at your side for 6 turns. Attack 4, defense 3, health 12, movement 5.");

    // Equipment images carry category and type in lower case, while items and spells keep the
    // enumerator's spelling.
    EXPECT_EQ(GameCardEquipment(Equip::Sword1).GetImageFileNameNoPath(), "card-eq-weapon-sword1");
    EXPECT_EQ(GameCardEquipment(Equip::Armor_l1).GetImageFileNameNoPath(), "card-eq-armor-armor_l1");
    EXPECT_EQ(GameCardItem(Item::GoldChest, 5).GetImageFileNameNoPath(), "card-it-GoldChest");
    EXPECT_EQ(GameCardSpell(Spell::ReturnToNormalForm).GetImageFileNameNoPath(), "card-sp-ReturnToNormalForm");

    // Texts are read when a card is built, so the culture has to change first. A regional code
    // such as it-IT uses the Italian table.
    CultureContext::SetCurrentCulture("it-IT");
    EXPECT_EQ(GameCardEquipment(Equip::Sword1, true).Name, "Spada corta (di seconda mano)");
    CultureContext::SetCurrentCulture("fr");
    EXPECT_EQ(GameCardEquipment(Equip::Accessories2).Description, "Chance\u00a0: +25\u00a0%");
}

// A missing text does not stop a card from being built. The name becomes the enumerator's name and
// the description stays empty, even for Axe3, whose effects otherwise give three lines.
TEST_F(Cards, MissingTextsFallBackToTheTypeName) {
    BaseResourceManager::SetResourceFolder(std::filesystem::path(DEEPWARD_TEST_DIR) / ".." / "lang" / "fixtures");  // no card table
    EXPECT_EQ(GameCardEquipment(Equip::Sword1).Name, "Sword1");
    EXPECT_EQ(GameCardEquipment(Equip::WeaponDefDruid).Name, "WeaponDefDruid");
    EXPECT_EQ(GameCardItem(Item::GoldPurse, 3).Name, "GoldPurse");
    EXPECT_EQ(GameCardSpell(Spell::Fire1).Name, "Fire1");
    EXPECT_EQ(GameCardEquipment(Equip::Axe3).Description, "");
}

TEST_F(Cards, SpellAndItemRows) {
    const GameCardSpell fireball(Spell::Fire1);
    EXPECT_EQ(fireball.Target, GameCardSpell::SpellTargets::Enemy);
    EXPECT_EQ(fireball.AreaSize, 4);
    EXPECT_EQ(fireball.Effect.DirectDamage, 3);
    EXPECT_EQ(fireball.Effect.DirectDamageDicesDefense, 3);
    EXPECT_EQ(fireball.ProjectileParticle, "ProjectileFire");
    EXPECT_EQ(fireball.SfxPostName, "sfx-spell-fireball");
    EXPECT_FLOAT_EQ(fireball.SfxDelay, 0.4f);

    const GameCardSpell summoning(Spell::Chaos1);
    EXPECT_EQ(summoning.Effect.EvokeCreaturesCount, 2);
    EXPECT_EQ(summoning.Effect.EvokeEnemyType, GVConsts::EnemiesTypes::darkknight);
    EXPECT_EQ(summoning.Effect.EvokeCreatureTurns, 4);
    EXPECT_EQ(summoning.AIChancePct, 70);

    const GameCardSpell lizard(Spell::Druid3);
    EXPECT_TRUE(lizard.Effect.IsTransformToCreature);
    EXPECT_EQ(lizard.Effect.TransformToCreatureType, GVConsts::EnemiesTypes::transf_lizard);
    EXPECT_EQ(lizard.Effect.TransformDefValue, -1);
    EXPECT_EQ(lizard.SfxPreName, "sfx-spell-buff2");

    const GameCardSpell curse(Spell::Chaos6);
    EXPECT_EQ(curse.Effect.IncreaseAttackDices, -1);
    EXPECT_TRUE(curse.IsRemoveAtEndTurn);
    EXPECT_EQ(GameCardSpell(Spell::Nature1).TargetEffects, (std::vector<std::string>{"EffectRitualBless", "EffectHolyDefense"}));

    for (const auto passive : {Spell::Barbarian1, Spell::Dwarf1}) {
        const GameCardSpell ability(passive);
        EXPECT_TRUE(ability.IsPassiveAbility());
        EXPECT_FALSE(ability.IsCastableInGame());
    }
    // A spell that covers a range around the caster counts as cast on oneself, one that picks a
    // single enemy does not.
    EXPECT_TRUE(GameCardSpell(Spell::Water2).IsSelfCastedOnly());   // range
    EXPECT_FALSE(GameCardSpell(Spell::Fire1).IsSelfCastedOnly());   // single enemy
    EXPECT_TRUE(GameCardSpell(Spell::ReturnToNormalForm).Effect.IsTransformToCreature);

    const GameCardItem haste(Item::DoubleMovement, 0);
    EXPECT_EQ(haste.GoldCost(), 0);
    EXPECT_TRUE(haste.SfxName.empty());
    EXPECT_EQ(haste.GetDiceParameter(), 0);
    EXPECT_FALSE(haste.IsDoubleAttacksActions);
    const GameCardItem stoneskin(Item::IncreaseDefenseTurnB, 0);
    EXPECT_EQ(stoneskin.GetDiceParameter(), 2);
    EXPECT_FALSE(stoneskin.IsRemovedEndOfTurn());
    EXPECT_EQ(stoneskin.MinLevelPct, 14);
    EXPECT_FALSE(GameCardItem(Item::GoldPurse, 3).IsSellable());
    EXPECT_TRUE(GameCardItem(Item::DoubleAttack, 0).IsSellable());
}

// The kinds compare differently. Spells are equal by type even when their ids differ. Items and
// equipment go by id, so two potions of one type differ, while a DoubleAttack given potion1's id
// equals it. The kind counts as well: an item with the sword's id does not equal the sword.
TEST_F(Cards, EqualityAndOrder) {
    const GameCardSpell a(Spell::Fire2), b(Spell::Fire2), c(Spell::Fire3);
    EXPECT_NE(a.AssignedCardId, b.AssignedCardId);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_FALSE(a.Equals(c));
    const GameCardItem potion1(Item::AddLifePointsA, 0), potion2(Item::AddLifePointsA, 0);
    EXPECT_FALSE(potion1.Equals(potion2));
    EXPECT_TRUE(potion1.Equals(GameCardItem(Item::DoubleAttack, 0, potion1.AssignedCardId)));
    const GameCardEquipment sword(Equip::Sword1, false, "card-1");
    EXPECT_TRUE(sword.Equals(GameCardEquipment(Equip::Axe1, false, "card-1")));
    EXPECT_FALSE(sword.Equals(GameCardItem(Item::GoldChest, 1, "card-1")));

    // Cards sort by category here: weapon, then armour, then belt.
    const GameCardEquipment armor(Equip::Armor_l1), belt(Equip::Belt_h1);
    EXPECT_LT(sword.CompareTo(&armor), 0);
    EXPECT_GT(belt.CompareTo(&armor), 0);
    EXPECT_EQ(armor.CompareTo(&armor), 0);
    // Null compares as 0, just like the card itself, so a result of 0 does not prove that two
    // cards are equal.
    EXPECT_EQ(armor.CompareTo(nullptr), 0);
}

TEST_F(Cards, EveryCardFromATableIsAFreshCopy) {
    // A set drops repeats, so its size counts distinct ids. Each round adds three fire spells, one
    // sword and one purse, and two rounds make 10. A shared card handed out twice would leave
    // fewer.
    std::set<std::string> ids;
    for (int round = 0; round < 2; ++round) {
        for (const auto& spell : GameCardSpellHelper::GetSpellsByCategory(Category::fire)) ids.insert(spell->AssignedCardId);
        ids.insert(GameCardEquipment(Equip::Sword1).AssignedCardId);
        ids.insert(GameCardItem(Item::GoldPurse, 5).AssignedCardId);
    }
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_EQ(GameCardEquipment(Equip::Sword1, false, "given").AssignedCardId, "given");
    // An empty id counts as none given, so a new one is generated.
    EXPECT_FALSE(GameCardEquipment(Equip::Sword1, false, "").AssignedCardId.empty());
}

TEST_F(Cards, SpellLists) {
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetSpellsByCategory(Category::enemy)),
              (std::vector<Spell>{Spell::Chaos1, Spell::Chaos2, Spell::Chaos3, Spell::Chaos4, Spell::Chaos5,
                                  Spell::Chaos6, Spell::Chaos7}));
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetSpellsByCategory(Category::others)),
              std::vector<Spell>{Spell::ReturnToNormalForm});
    // The cast makes a category outside the enum, which gives an empty list and no error.
    EXPECT_TRUE(GameCardSpellHelper::GetSpellsByCategory(static_cast<Category>(99)).empty());

    using Enemy = GVConsts::EnemiesTypes;
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetEnemySpells(Enemy::troll_wizard)), (std::vector<Spell>{Spell::Chaos3, Spell::Chaos4}));
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetEnemySpells(Enemy::daemon)), std::vector<Spell>{Spell::Chaos7});
    EXPECT_TRUE(GameCardSpellHelper::GetEnemySpells(Enemy::ogre).empty());

    // A hero who chooses categories but has chosen none has no spells.
    EXPECT_TRUE(GameCardSpellHelper::GetHeroSpells(std::nullopt, 3, {}).empty());
    // With 0 free categories the chosen fire is ignored and only the fixed category counts.
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetHeroSpells(Category::dwarf, 0, {Category::fire})),
              (std::vector<Spell>{Spell::Dwarf1, Spell::Dwarf2}));
    // The count decides whether chosen categories are used, but it does not limit them: with 1,
    // both are listed in the order given, poison before air.
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetHeroSpells(std::nullopt, 1, {Category::poison, Category::air})),
              (std::vector<Spell>{Spell::Poison1, Spell::Poison2, Spell::Poison3, Spell::Air1, Spell::Air2, Spell::Air3}));

    // Character records are read by their members.
    struct HeroRecord {
        bool HasFixedSpellCategory = true;
        Category FixedSpellCategory = Category::assassin;
        int FreeSpellCategories = 1;
        std::vector<Category> SpellsCategories = {Category::others};
    } hero;
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetHeroSpells(hero)),
              (std::vector<Spell>{Spell::Assassin1, Spell::Assassin2, Spell::ReturnToNormalForm}));
    struct EnemyRecord {
        Enemy EnemyType = Enemy::cyclops;
    } enemy;
    EXPECT_EQ(TypesOf(GameCardSpellHelper::GetEnemySpells(enemy)), std::vector<Spell>{Spell::Chaos6});
}

// Saving writes the class, the id, the type and the few values a table cannot supply: the used
// flag, the purse's gold and the casts so far. Prices, texts and effects are rebuilt by Init, so a
// change in the tables also reaches cards saved earlier.
TEST_F(Cards, SavedFormKeepsOnlyIdentityAndTheTableComesBackOnInit) {
    std::vector<std::shared_ptr<GameCard>> hand = {
        std::make_shared<GameCardEquipment>(Equip::Hammer2, true),
        std::make_shared<GameCardItem>(Item::GoldPurse, 27),
        std::make_shared<GameCardSpell>(Spell::Paladin3),
    };
    static_cast<GameCardSpell&>(*hand[2]).CurrentCastCount = 2;
    const std::string json = JsonVisitor::ToJson(hand).dump();
    const auto parsed = nlohmann::ordered_json::parse(json);
    EXPECT_EQ(parsed[0]["$type"], "GameCardEquipment");
    EXPECT_EQ(parsed[0].size(), 4u);  // $type, aci, et, bv
    EXPECT_EQ(parsed[0]["et"], "Hammer2");
    EXPECT_EQ(parsed[1]["ig"], 27);
    EXPECT_EQ(parsed[2]["st"], "Paladin3");
    EXPECT_EQ(parsed[2]["ccc"], 2);
    EXPECT_FALSE(parsed[2].contains("Name"));

    // Values a file claims beyond the saved keys are never read; Init takes them from the tables.
    auto tampered = parsed;
    // A price of 1 is planted under two names. If either were read and kept, the check for 362
    // below would fail.
    tampered[0]["GoldCost"] = 1;
    tampered[0]["_goldCost"] = 1;
    std::vector<std::shared_ptr<GameCard>> loaded;
    JsonVisitor::FromJson(tampered, loaded, JsonVisitor::Mode::ReadText);
    ASSERT_EQ(loaded.size(), 3u);
    for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i]->AssignedCardId, hand[i]->AssignedCardId);

    // A dynamic_cast to a reference throws if the entry was rebuilt as another class, so these
    // lines also check that $type was honoured.
    auto& hammer = dynamic_cast<GameCardEquipment&>(*loaded[0]);
    auto& purse = dynamic_cast<GameCardItem&>(*loaded[1]);
    auto& shield = dynamic_cast<GameCardSpell&>(*loaded[2]);
    EXPECT_TRUE(hammer.Name.empty());  // not saved
    hammer.Init();
    purse.Init();
    shield.Init();
    EXPECT_TRUE(hammer.IsBaseVersion);
    // A quarter of 1450 is 362.5, truncated.
    EXPECT_EQ(hammer.GoldCost(), 362);
    EXPECT_EQ(hammer.Effect.TargetSkipTurnPct, 10);
    EXPECT_EQ(hammer.Name, "Great Maul (Used)");
    EXPECT_EQ(purse.IncreaseGold, 27);
    EXPECT_EQ(purse.Description, "The purse holds 27 gold coins.");
    EXPECT_EQ(shield.CurrentCastCount, 2);
    EXPECT_EQ(shield.LengthTurns, 3);
    EXPECT_EQ(shield.Effect.IncreaseDefenseDices, 1);
}

// JSonClone goes through the saved form, so the copy is like a loaded card: id and type are there,
// but the range of 3 returns only with Init.
TEST_F(Cards, ObjectHelperRoundTripOfAnEquipmentCard) {
    const GameCardEquipment original(Equip::Wand2, false, "abc");
    const auto copy = ObjectHelper<GameCardEquipment>::JSonClone(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->AssignedCardId, "abc");
    EXPECT_EQ(copy->EquipmentType, Equip::Wand2);
    EXPECT_EQ(copy->Effect.RangeSize, 0);  // until initialised
    copy->Init();
    EXPECT_EQ(copy->Effect.RangeSize, 3);
    // An unknown enumerator name is an error and is not replaced by a default type.
    EXPECT_THROW(ObjectHelper<GameCardEquipment>::JSonDeserialize(R"({"aci":"x","et":"Sword9"})"), RecordError);
}

// The constructor draws once and a later Init draws again, so the trap goes from orc_archer to
// deadwarrior. Calling Init a second time is therefore not neutral for this card.
TEST_F(Cards, SpawnMonsterDrawsItsEnemyOnEveryInit) {
    std::vector<GVConsts::EnemiesTypes> draws = {GVConsts::EnemiesTypes::orc_archer, GVConsts::EnemiesTypes::deadwarrior};
    size_t next = 0;
    CardRules::RandomSpawnEnemyType = [&] { return draws[next++ % draws.size()]; };
    GameCardItem trap(Item::SpawnMonster, 0);
    EXPECT_TRUE(trap.IsSpawnEnemy);
    EXPECT_EQ(trap.SpawnEnemyType, GVConsts::EnemiesTypes::orc_archer);
    trap.Init();
    EXPECT_EQ(trap.SpawnEnemyType, GVConsts::EnemiesTypes::deadwarrior);
}
