#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/turns/TurnsFixture.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "scenes/game/AutoPlayRules.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/AutoPlayStats.h"
#include "scenes/game/GameScene.h"

namespace {

using CardTypes = GVConsts::ItemCardTypes;
using Outcomes = AutoPlayStats::Outcomes;

// The fake scene of the board tests, also keeping the equipment the heroes find.
class CollectingScene : public FakeGameScene {
public:
    std::vector<std::shared_ptr<GameCardEquipment>> found;
    void AddFoundEquipment(const std::shared_ptr<GameCardEquipment>& card) override { found.push_back(card); }
};

class AutoPlayRulesTest : public TurnsTest {
protected:
    void SetUp() override {
        TurnsTest::SetUp();
        eng::Log::SetLevel(eng::Log::Level::Error);
        collecting = std::make_shared<CollectingScene>();
        scene = collecting;
        IGameSceneCallbacks::Install(collecting);
    }
    static std::shared_ptr<GameCardItem> Item(CardTypes type, int gold = 0) {
        return std::make_shared<GameCardItem>(type, gold);
    }
    LevelItem* ItemAt(BoardCell cell) { return level->GetSquare(cell[0], cell[1])->Item.get(); }

    std::shared_ptr<CollectingScene> collecting;
};

// A bag the heroes see hands over its equipment, its gold and a healing item, leaves the rest behind and goes;
// a bag nobody has seen stays where it is.
TEST_F(AutoPlayRulesTest, SeenBagsAreEmptiedIntoTheDungeonThePartyAndTheInventory) {
    Build({"1 . . ."});
    Hero& hero = HeroAt(0);
    hero.Items.clear();
    LevelActions::DropCardItem(*level, Sq(0, 2)[0], Sq(0, 2)[1],
                               std::make_shared<GameCardEquipment>(GVConsts::EquipCardTypes::WeaponDefBarbarian));
    LevelActions::DropCardItem(*level, Sq(0, 2)[0], Sq(0, 2)[1], Item(CardTypes::GoldPurse, 30));
    LevelActions::DropCardItem(*level, Sq(0, 2)[0], Sq(0, 2)[1], Item(CardTypes::AddLifePointsA));
    LevelActions::DropCardItem(*level, Sq(0, 2)[0], Sq(0, 2)[1], Item(CardTypes::DoubleAttack));
    LevelActions::DropCardItem(*level, Sq(0, 6)[0], Sq(0, 6)[1], Item(CardTypes::GoldPurse, 500));
    ItemAt(Sq(0, 6))->SetIsVisibleToHeroes(false);

    EXPECT_EQ(AutoPlayRules::Collect(*level, hero), 1);

    EXPECT_EQ(collecting->found.size(), 1u);
    EXPECT_EQ(collecting->gold, static_cast<int>(30 * hero.GetCurrentGoldFactor()));
    ASSERT_EQ(hero.Items.size(), 1u);
    EXPECT_EQ(hero.Items[0]->ItemType, CardTypes::AddLifePointsA);
    EXPECT_EQ(ItemAt(Sq(0, 2)), nullptr);
    EXPECT_NE(ItemAt(Sq(0, 6)), nullptr);
}

// The special item is always searched and opens the exit; a chest that needs a key is never touched.
TEST_F(AutoPlayRulesTest, SpecialItemsAreSearchedAndLockedChestsLeftAlone) {
    Build({"1 * c X"});
    ItemAt(Sq(0, 4))->RequiredKeyType = 1;
    for (const auto& row : level->Squares)
        for (const auto& square : row)
            if (square && square->Item) square->Item->SetIsVisibleToHeroes(true);
    ASSERT_TRUE(level->IsItemRequiredToExitAndToBeSearched);

    for (int i = 0; i < 20; ++i) AutoPlayRules::Collect(*level, HeroAt(0));

    EXPECT_EQ(ItemAt(Sq(0, 2)), nullptr);
    EXPECT_FALSE(level->IsItemRequiredToExitAndToBeSearched);
    ASSERT_NE(ItemAt(Sq(0, 4)), nullptr);
    EXPECT_FALSE(ItemAt(Sq(0, 4))->HasBeenSearched);
}

// The index of item squares kept between steps finds what a scan of the board finds: a bag dropped after it was
// drawn up, and an item the heroes see only later.
TEST_F(AutoPlayRulesTest, TheItemIndexFindsBagsDroppedAfterItAndItemsSeenLater) {
    Build({"1 * . ."});
    Hero& hero = HeroAt(0);
    ItemAt(Sq(0, 2))->SetIsVisibleToHeroes(false);
    AutoPlayRules::ItemIndex index;
    EXPECT_EQ(AutoPlayRules::Collect(*level, hero, index), 0);

    LevelActions::DropCardItem(*level, Sq(0, 6)[0], Sq(0, 6)[1], Item(CardTypes::GoldPurse, 30));
    EXPECT_EQ(AutoPlayRules::Collect(*level, hero, index), 1);
    EXPECT_EQ(ItemAt(Sq(0, 6)), nullptr);

    ItemAt(Sq(0, 2))->SetIsVisibleToHeroes(true);
    EXPECT_EQ(AutoPlayRules::Collect(*level, hero, index), 1);
    EXPECT_EQ(ItemAt(Sq(0, 2)), nullptr);
    EXPECT_EQ(AutoPlayRules::Collect(*level, hero, index), 0);
}

// A hero drinks only when it is more than 2 below its maximum, and then the last healing item it carries.
TEST_F(AutoPlayRulesTest, HurtHeroesDrinkTheirLastHealingItem) {
    Build({"1 ."});
    Hero& hero = HeroAt(0);
    const auto last = Item(CardTypes::AddLifePointsA);
    hero.Items = {Item(CardTypes::AddLifePointsB), last, Item(CardTypes::DoubleAttack)};
    struct Case { int missing; bool drinks; };
    for (const Case& c : {Case{0, false}, Case{2, false}, Case{3, true}}) {
        hero.SetCurrentHealthPoints(hero.GetMaxHealthPoints() - c.missing);
        EXPECT_EQ(AutoPlayRules::PotionToDrink(hero), c.drinks ? last : nullptr) << "missing " << c.missing;
    }
    hero.Items = {Item(CardTypes::DoubleAttack)};
    EXPECT_EQ(AutoPlayRules::PotionToDrink(hero), nullptr);
}

// All but 30 % (rounded down) of the standing enemies die, unseen ones too, and leave their squares free; one
// on the move neither counts nor dies.
TEST_F(AutoPlayRulesTest, KillLevelEnemiesLeavesThirtyPercentStanding) {
    struct Case { std::string enemies; int left; };
    // The first enemy walks, so the others are the standing ones.
    for (const Case& c : {Case{"g g g", 0}, Case{"g g g g g", 1}, Case{"g g g g g g g g g g g", 3}}) {
        Build({"1 " + c.enemies}, 2);
        EnemyAt(0).Status = GVConsts::CharStatuses::Moving;
        level->PlayingEnemies.clear();  // none found yet
        AutoPlayRules::KillLevelEnemies(*turns);
        int normal = 0;
        for (const auto& enemy : level->Enemies) {
            normal += enemy->Status == GVConsts::CharStatuses::Normal;
            if (enemy->Status == GVConsts::CharStatuses::Dead) {
                EXPECT_EQ(level->GetSquare(enemy->Row, enemy->Col)->Character, nullptr) << c.enemies;
            }
        }
        EXPECT_EQ(normal, c.left) << c.enemies;
        EXPECT_EQ(EnemyAt(0).Status, GVConsts::CharStatuses::Moving) << c.enemies;
        eng::Destroy(level->Owner());
        Frames(1);
    }
}

// Automatic play of small boards from start to result: the special item is searched so the exit opens, a
// monster behind a door in a one-square corridor is fought out of the way, and a level without a way or an
// exit ends with its result line.
TEST(AutoPlayBoards, EndAsTheirMapsAllow) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    struct Case { const char* name; std::vector<std::string> map; Outcomes outcome; };
    const std::vector<Case> cases = {
        {"special item opens the exit", {"1 2 3 4", "       ", ". * . X"}, Outcomes::ExitReached},
        {"monster in the doorway",
         {"1 2 3 4 . . .", "############D", "            g", "             ", "            X"},
         Outcomes::ExitReached},
        {"walled off", {"1 2 3 4", "#######", ". . . X"}, Outcomes::NoPath},
        {"no exit", {"1 2 3 4", "       ", ". . . ."}, Outcomes::NoExit},
    };
    eng::Runtime runtime;
    for (const Case& c : cases) {
        GVGameContext::Rnd.Seed(3);
        const AutoPlayStats stats = AutoPlayRun::Play(runtime, LevelFromText(c.map));
        EXPECT_EQ(stats.Outcome, c.outcome) << c.name << ": " << stats.Line();
        EXPECT_TRUE(stats.Finished) << c.name;
    }
}

// XTestStart takes 2 health from the second hero, and leaves a party of one alone.
TEST(AutoPlayScene, XTestStartHurtsOnlyTheSecondHero) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Runtime runtime;
    for (std::size_t size : {1u, 2u}) {
        eng::GameObject* camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        eng::GameObject* object = eng::GameObject::Create("GameScene");
        auto* scene = object->AddComponent<GameScene>();
        auto party = AutoPlayRun::CreateDefaultParty();
        party.resize(size);
        scene->SetLevel(nullptr, LevelFromText({"1 2 . X"}), party);
        runtime.Step(AutoPlayRun::FRAME_SECONDS);
        std::vector<int> health;
        for (const auto& hero : party) health.push_back(hero->CurrentHealthPoints());

        scene->XTestStart();

        EXPECT_EQ(party[0]->CurrentHealthPoints(), health[0]) << "party of " << size;
        if (size == 2) {
            EXPECT_EQ(party[1]->CurrentHealthPoints(), health[1] - 2);
        }
        eng::Destroy(object);
        eng::Destroy(camera);
        runtime.Step(0.0f);
    }
}

// Heroes of a save slot outlive the scene and the board that played them: once those are gone, a raise of the
// heroes' events calls neither and drops their handlers.
TEST(AutoPlayScene, HeroesOutlivingTheSceneKeepNoHandlerOfIt) {
    eng::Log::SetLevel(eng::Log::Level::Error);
    eng::Runtime runtime;
    eng::GameObject* camera = eng::GameObject::Create("Camera");
    camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
    eng::GameObject* object = eng::GameObject::Create("GameScene");
    auto* scene = object->AddComponent<GameScene>();
    const auto party = AutoPlayRun::CreateDefaultParty();
    scene->SetLevel(nullptr, LevelFromText({"1 2 3 4 . . . X"}), party);
    scene->IsAutoPlayRequested = true;
    runtime.Step(AutoPlayRun::FRAME_SECONDS);
    ASSERT_FALSE(party[0]->MovementCompleted.Empty());
    eng::Destroy(object);
    eng::Destroy(camera);
    runtime.Step(0.0f);

    bool keepWalking = true;
    for (const auto& hero : party) {
        hero->MovementCompleted.Raise(*hero);
        hero->LocationChanged.Raise(*hero, hero->Row, hero->Col, keepWalking);
        EXPECT_TRUE(hero->MovementCompleted.Empty());
        EXPECT_TRUE(hero->LocationChanged.Empty());
    }
}

} // namespace
