/*
 * Checks that the rule hooks CharacterSetup installs reach the code that asks for them: spawn
 * cards, evocation spells, the search for a card's owner and the hardcore question. Most checks
 * compare what a card or helper reports with what the rules give when asked directly. The hooks,
 * the save slot and the random generator are shared static state, so the fixture installs the
 * hooks before each test and clears them and the slot afterwards.
 */
#include "TurnsFixture.h"

#include <set>

#include "characters/CardsHelper.h"
#include "characters/CharacterServices.h"
#include "context/CharacterSetup.h"
#include "core/cards/CardRules.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"

namespace {

using E = GVConsts::EnemiesTypes;

// The rules the game context installs at start-up, against a board and a save slot.
class RuleHooksTest : public TurnsTest {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        CharacterSetup::InstallRules();
    }
    // The hooks and the slot go first and the base fixture last, the reverse of SetUp, so a later
    // test does not find a rule or a slot left behind.
    void TearDown() override {
        CardRules::RandomSpawnEnemyType = nullptr;
        CardRules::NewEnemyStats = nullptr;
        CardsHelper::HeroesOfMode = nullptr;
        CharacterServices::IsHardcoreMode = nullptr;
        GVContext::Slot.reset();
        TurnsTest::TearDown();
    }
};

TEST_F(RuleHooksTest, ASpawnCardReleasesTheLevelRulesEnemyWithItsKindsStatistics) {
    Build({"1 . . ."});
    std::set<E> released;
    for (int seed = 1; seed <= 20; ++seed) {
        GVGameContext::Rnd.Seed(seed);
        const E expected = LevelHelper::GetRandomSpawnEnemyType();
        // The same seed again, so the card's constructor has to draw what the direct call drew; a
        // constructor that drew something else first could end up with another kind.
        GVGameContext::Rnd.Seed(seed);
        const GameCardItem card(GVConsts::ItemCardTypes::SpawnMonster, 0);
        ASSERT_TRUE(card.IsSpawnEnemy);
        EXPECT_EQ(card.SpawnEnemyType, expected) << seed;
        released.insert(card.SpawnEnemyType);
    }
    EXPECT_GT(released.size(), 2u);  // the level rules' draw, not the plain default

    // The set is sorted, so this is the highest kind released above.
    const E kind = *released.rbegin();
    auto monster = LevelActions::SpawnCreature(*level, {}, HeroAt(0), kind, false, 0);
    ASSERT_TRUE(monster);
    const Enemy reference(kind);
    const auto stats = CardRules::GetNewEnemyStats(kind);
    EXPECT_EQ(monster->EnemyType, kind);
    EXPECT_GT(stats.MaxHealthPoints, 0);
    EXPECT_EQ(monster->GetMaxHealthPoints(), stats.MaxHealthPoints);
    EXPECT_EQ(monster->CurrentHealthPoints(), stats.MaxHealthPoints);
    EXPECT_EQ(monster->GetCurrentAttackDices(), stats.AttackDice);
    // Movement is read from an enemy built directly from the kind, which holds the plain
    // constructor to the same statistics as the spawn.
    EXPECT_EQ(reference.GetMaxMovementPoints(), stats.MaxMovementPoints);
}

TEST_F(RuleHooksTest, AnEvocationTellsTheCreaturesRealStatistics) {
    const auto golem = CardRules::GetNewEnemyStats(E::evo_golem);
    ASSERT_GT(golem.MaxHealthPoints, 0);
    ASSERT_GT(golem.AttackDice, 0);
    const GameCardSpell evocation(GVConsts::SpellCardTypes::Evoker3);
    EXPECT_NE(evocation.Description.find(std::to_string(golem.MaxHealthPoints)), std::string::npos)
        << evocation.Description;
}

TEST_F(RuleHooksTest, TheSaveSlotAnswersHardcoreAndTheHeroesOfEachMode) {
    EXPECT_FALSE(CharacterServices::Hardcore());  // no slot: a Normal game
    EXPECT_EQ(CardsHelper::HeroesOfMode(GVConsts::HeroesModes::Quest), nullptr);

    GVContext::Slot = std::make_shared<SaveSlotStatus>();
    GVContext::Slot->QuestStatus = std::make_shared<QuestStatus>();
    auto questHero = std::make_shared<Hero>(GVConsts::HeroesTypes::dwarf);
    // Both heroes below carry this one card object, so only the list of heroes the mode selects
    // decides who is found.
    auto sword = std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::WeaponDefBarbarian);
    questHero->Equipments = {sword};
    GVContext::Slot->QuestStatus->Heroes = {questHero};
    EXPECT_EQ(CardsHelper::GetHeroEquippingItem(*sword, GVConsts::HeroesModes::Quest), questHero);
    EXPECT_EQ(CardsHelper::GetHeroEquippingItem(*sword, GVConsts::HeroesModes::TeamSelection), questHero);
    // No dungeon in play: the game mode falls back to the quest's heroes.
    EXPECT_EQ(CardsHelper::GetHeroEquippingItem(*sword, GVConsts::HeroesModes::Game), questHero);

    // Once a dungeon is in play, the game mode looks at its heroes, and the quest's dwarf with the
    // same sword is no longer the answer.
    auto dungeon = std::make_shared<DungeonStatus>();
    auto playingHero = std::make_shared<Hero>(GVConsts::HeroesTypes::dwarf);
    playingHero->Equipments = {sword};
    dungeon->Heroes = {playingHero};
    GVContext::Slot->QuestStatus->PlayingDungeonStatus = dungeon;
    EXPECT_EQ(CardsHelper::GetHeroEquippingItem(*sword, GVConsts::HeroesModes::Game), playingHero);

    GVContext::Slot->GameMode = GVConsts::GameModes::ModeHardcore;
    EXPECT_TRUE(CharacterServices::Hardcore());
}

}  // namespace
