/*
 * Drives a headless GameScene through hero and enemy actions and checks what they leave behind:
 * health, spent actions, gold, items, toasts and open windows. A test builds its board from a text
 * map with Start, then calls the scene's handlers directly, often with a prepared outcome in place
 * of a dice roll, or clicks buttons through the UI test driver. Delays and animations advance only
 * while the runtime is stepped, so tests pass time with Wait or the driver. The save slot is
 * global state made in SetUp and dropped in TearDown, and Start repeats that pair when one test
 * runs several cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/turns/TurnsFixture.h"
#include "board/LevelItem.h"
#include "board/LevelMoves.h"
#include "characters/CharacterTurns.h"
#include "characters/CombatHandler.h"
#include "characters/TrapHandler.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "core/cards/GameCardEquipment.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/DicePanel.h"
#include "scenes/game/DiceRowView.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/SpellDetailsPanel.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

namespace {

using Statuses = GVConsts::GameStatuses;
using Cards = GVConsts::ItemCardTypes;
using Spells = GVConsts::SpellCardTypes;

// A game scene on a small board drawn as text, headless, with a slot whose playing dungeon takes the finds.
class HeroActionsTest : public ::testing::Test {
protected:
    // Runs before a test and again from Start for each further case. The fixed seed gives each
    // case the same run of random numbers, and the slot is filled down to the playing dungeon
    // because FoundEquipments reads its count there.
    void SetUp() override {
        runtime.SetBackend(&backend);
        eng::Log::SetLevel(eng::Log::Level::Error);
        GVGameContext::Rnd.Seed(5);
        GVContext::Slot = std::make_shared<SaveSlotStatus>();
        GVContext::Slot->QuestStatus = std::make_shared<QuestStatus>();
        GVContext::Slot->QuestStatus->PlayingDungeonStatus = std::make_shared<DungeonStatus>();
    }
    // The scene is destroyed and the runtime stepped while the slot still exists; only then is the
    // slot dropped. Start calls this too, so it has to leave a state on which SetUp can run again.
    void TearDown() override {
        if (object) eng::Destroy(object);
        runtime.Step(0.0f);
        GVContext::Slot.reset();
    }

    // A fresh scene on the map; a table's cases each start their own.
    GameScene& Start(const std::vector<std::string>& map, int partySize = 1) {
        // The first call in a test finds no object and uses what SetUp prepared. Later calls clear
        // the party, or Hero1 would return the hero of the case before, and the toasts, or Toasted
        // would report old ones.
        if (object) {
            TearDown();
            object = nullptr;
            party.clear();
            toasts.clear();
            SetUp();
        }
        // Neighbouring squares are two characters apart in the map text, so "1 c g" has its hero
        // at column 0, the chest at 2 and the enemy at 4.
        auto info = LevelFromText(map);
        for (int i = 0; i < partySize; ++i) {
            auto hero = std::make_shared<Hero>(GVConsts::HeroesTypes::barbarian);
            hero->Name = "hero" + std::to_string(i + 1);
            party.push_back(hero);
        }
        object = eng::GameObject::Create("GameScene");
        scene = object->AddComponent<GameScene>();
        // The level and party are handed over before the first step, and the toast listener is
        // added before it too, so a toast raised while the scene starts is also recorded.
        scene->SetLevel(nullptr, info, party);
        scene->ToastShown.Add([this](const std::string& key, float) { toasts.push_back(key); });
        runtime.Step(kFrame);
        Level& level = *scene->level;
        // Enemies of whatever letter get 20 base health and are in play at once, so that tests can
        // count losses from 20. The search before the push keeps an enemy that is already playing
        // from being listed twice.
        for (const auto& enemy : level.Enemies) {
            enemy->BaseHealthPoints = 20;
            enemy->SetCurrentHealthPoints(enemy->GetMaxHealthPoints());
            enemy->IsInPlay = true;
            if (std::find(level.PlayingEnemies.begin(), level.PlayingEnemies.end(), enemy) == level.PlayingEnemies.end())
                level.PlayingEnemies.push_back(enemy);
        }
        return *scene;
    }

    // The references from Hero1 and Enemy1 belong to the current scene and party. Fetch them again
    // after each Start, which replaces both.
    LevelCharacter& Hero1() { return *party.front(); }
    Enemy& Enemy1() { return *scene->level->Enemies.front(); }
    // Takes the row and column of the character in the map text and adds the level's offset of 4:
    // ItemAt(0, 2) reads square (4, 6). The result is null both for a missing square and for one
    // without an item.
    LevelItem* ItemAt(int mapRow, int mapCol) {
        LevelSquare* square = scene->level->GetSquare(mapRow + 4, mapCol + 4);
        return square ? square->Item.get() : nullptr;
    }
    int FoundEquipments() const {
        return static_cast<int>(GVContext::Slot->QuestStatus->PlayingDungeonStatus->Equipments.size());
    }
    bool Toasted(const std::string& key) const { return std::find(toasts.begin(), toasts.end(), key) != toasts.end(); }
    // Steps whole frames of 1/30 s and so may run up to about a frame long: Wait(0.05f) steps
    // twice. Checks around a deadline need a margin wider than that.
    void Wait(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) runtime.Step(kFrame);
    }

    static constexpr float kFrame = 1.0f / 30.0f;
    // The declaration order matters: the driver is built from the runtime and the backend, so both
    // have to exist before it and outlive it.
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend};
    // The scene is a component of this object, so the scene pointer is of no use once the object
    // is destroyed.
    eng::GameObject* object = nullptr;
    GameScene* scene = nullptr;
    std::vector<std::shared_ptr<LevelCharacter>> party;
    std::vector<std::string> toasts;
};

// Builds a finished fight without rolling: the results are set by hand and the miss, dodge and
// stun flags keep their defaults until the test sets them. The handler keeps plain pointers, so
// both characters have to outlive it.
CombatHandler Outcome(LevelCharacter& attacker, LevelCharacter& defender, int attack, int defence) {
    CombatHandler handler;
    handler.CharAttack = &attacker;
    handler.CharDefense = &defender;
    handler.AttackResult = attack;
    handler.DefenseResult = defence;
    return handler;
}

// Runs one melee attack per row and checks that the outcome reaches the enemy and that the attack
// costs one action whatever happens, even when it is guarded, missed or dodged.
TEST_F(HeroActionsTest, AttackOutcomesAreAppliedAndSpendTheAttack) {
    struct Case {
        const char* name;
        int attack, defence;
        bool guarded, miss, dodge, stun, diceHidden;
        int healthLost;
        bool stunned, killed;
    };
    // Damage is attack less defence, so 5 against 2 takes 3. A dodge cancels both the 5 points of
    // 6 against 1 and the stun that is set with it. The kill of 30 against 0 takes only the 20
    // points the enemy has, and a dead enemy is not marked as stunned.
    const Case cases[] = {
        {"guarded", 9, 0, true, false, false, false, false, 0, false, false},
        {"miss", 0, 0, false, true, false, false, false, 0, false, false},
        {"dodge", 6, 1, false, false, true, true, false, 0, false, false},
        {"hit", 5, 2, false, false, false, false, false, 3, false, false},
        {"hit, dice hidden", 5, 2, false, false, false, false, true, 3, false, false},
        {"damage 0 still stuns", 2, 2, false, false, false, true, false, 0, true, false},
        {"no stun on a kill", 30, 0, false, false, false, true, false, 20, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene& game = Start({"1 g"});
        game.settings.IsDiceHidden = c.diceHidden;
        LevelCharacter& hero = Hero1();
        Enemy& enemy = Enemy1();
        if (c.guarded) {
            // The card only carries the effect: one charge that stops the next attack. The 9
            // points of the guarded row therefore do no harm, and with its last charge the effect
            // leaves the enemy's list.
            auto guard = std::make_shared<GameCardSpell>(Spells::Water1);
            guard->Effect.DefendNextAttacks = 1;
            enemy.SpellEffects.push_back(guard);
        }
        CombatHandler handler = Outcome(hero, enemy, c.attack, c.defence);
        handler.IsMissHit = c.miss;
        handler.IsDodgeAttack = c.dodge;
        handler.IsDefenderStunned = c.stun;
        // Read before the attack, and required to be above zero, so that the later check for one
        // action less has something to count down from.
        const int actions = hero.CurrentAttackOrSearchActions();
        ASSERT_GT(actions, 0);

        game.AttackEnemy(hero, enemy, "Attack", GVConsts::AttackTypes::Melee, handler, true);

        EXPECT_EQ(20 - enemy.CurrentHealthPoints(), c.healthLost);
        EXPECT_EQ(enemy.IsSkippingNextTurn, c.stunned);
        EXPECT_EQ(enemy.Status == GVConsts::CharStatuses::Dead, c.killed);
        EXPECT_EQ(hero.CurrentAttackOrSearchActions(), actions - 1);
        // The dice window depends on the setting alone: it opens for a miss or a dodge as well,
        // and stays closed only in the row with hidden dice.
        EXPECT_EQ(game.panelDiceCombat->IsOpen(), !c.diceHidden);
        if (c.guarded) {
            EXPECT_TRUE(enemy.SpellEffects.empty()) << "the guard's charge is used up";
        }
    }
}

// After an enemy's action the scene schedules ContinueCpuTurn, leaving the player time to read the
// result. The long dice display stretches the delay from 2.4 s to 4.5 s, but not for a spell
// without dice, which has no dice to read.
TEST_F(HeroActionsTest, CpuTurnGoesOnAfterTheResultDelay) {
    struct Case {
        bool longDisplay;
        bool isSpellWithoutDice;
        float delay;
    };
    for (const Case& c : {Case{false, false, 2.4f}, Case{true, false, 4.5f}, Case{true, true, 2.4f}}) {
        SCOPED_TRACE(c.delay);
        GameScene& game = Start({"1 g"});
        game.settings.IsDiceLongDisplay = c.longDisplay;
        // The turn has to be the enemies' before the action, since the continuation under test
        // belongs to the CPU turn.
        game.Status = Statuses::CpuTurn;
        if (c.isSpellWithoutDice) {
            game.CastSpellOnTarget(Enemy1(), Enemy1(), std::make_shared<GameCardSpell>(Spells::Air2));
        } else {
            game.AttackEnemy(Enemy1(), Hero1(), "Attack", GVConsts::AttackTypes::Melee,
                             Outcome(Enemy1(), Hero1(), 0, 0), true);
        }
        // Looks on both sides of the deadline. For 2.4 s the call is still pending at about 2.25 s
        // and gone at about 2.55 s; the 0.15 s on either side absorbs Wait's rounding to whole
        // frames.
        Wait(c.delay - 0.15f);
        EXPECT_TRUE(game.IsInvoking("ContinueCpuTurn"));
        Wait(0.3f);
        EXPECT_FALSE(game.IsInvoking("ContinueCpuTurn"));
    }
}

// Goes through both answers to the cast button for a spell that needs a target: a refusal when
// nobody is in reach, and a wait in selectedSpell until a target is chosen.
TEST_F(HeroActionsTest, SpellWaitsForATargetOrIsRefusedWithAToast) {
    GameScene& game = Start({"1 . . . . . . . . . . . g"});
    LevelCharacter& hero = Hero1();
    auto fireball = std::make_shared<GameCardSpell>(Spells::Fire1);
    hero.Spells.push_back(fireball);
    const int actions = hero.CurrentAttackOrSearchActions();

    // The enemy is out of reach.
    game.HeroSpellsDialog_OnCastClicked(fireball);
    // A refusal costs nothing: no spell is left waiting for a tap and the hero keeps the action.
    EXPECT_TRUE(Toasted("gameNoSpellTargets"));
    EXPECT_EQ(game.selectedSpell, nullptr);
    EXPECT_EQ(hero.CurrentAttackOrSearchActions(), actions);

    // Next to it, the spell waits for the tap on the enemy, which casts it.
    scene->turns->Walker(hero).JumpToLocation({Enemy1().Row, Enemy1().Col - 2});
    // The same call now finds a target, because two columns less is the square right beside the
    // enemy.
    game.HeroSpellsDialog_OnCastClicked(fireball);
    EXPECT_TRUE(Toasted("gameToastTarget"));
    ASSERT_EQ(game.selectedSpell, fireball);
    // Only the target is passed; the spell is the one waiting in selectedSpell, which the cast
    // clears. Choosing and casting together cost one action.
    game.CastSpellOnTarget(Enemy1());
    EXPECT_EQ(game.selectedSpell, nullptr);
    EXPECT_EQ(hero.CurrentAttackOrSearchActions(), actions - 1);
    EXPECT_TRUE(game.panelDiceSpell->IsOpen()) << "a spell with dice shows them";
}

// A spell that can only land on its caster skips the wait for a target, so the one click heals,
// spends the action and shows no toast.
TEST_F(HeroActionsTest, SelfOnlySpellIsCastAtOnce) {
    GameScene& game = Start({"1 . g"});
    LevelCharacter& hero = Hero1();
    auto heal = std::make_shared<GameCardSpell>(Spells::Water2);
    hero.Spells.push_back(heal);
    // Two points are missing so that the heal has something to restore; at full health the check
    // below would pass without any healing.
    hero.SetCurrentHealthPoints(hero.GetMaxHealthPoints() - 2);
    const int actions = hero.CurrentAttackOrSearchActions();
    game.HeroSpellsDialog_OnCastClicked(heal);
    EXPECT_TRUE(toasts.empty());
    EXPECT_EQ(hero.CurrentHealthPoints(), hero.GetMaxHealthPoints());
    EXPECT_EQ(hero.CurrentAttackOrSearchActions(), actions - 1);
    EXPECT_EQ(game.selectedSpell, nullptr);
}

// Feeds prepared finds to HandleSearchResult and checks where each ends up: the dungeon's finds,
// the level's gold, the hero's inventory or the floor.
TEST_F(HeroActionsTest, SearchResultsGoWhereTheyBelong) {
    ItemSearchHandlerResult equipment;
    equipment.IsEquipmentFound = true;
    // The zero value will do as a type, since the test only counts the equipment found.
    equipment.FoundEquipmentType = GVConsts::EquipCardTypes{};
    ItemSearchHandlerResult gold;
    gold.FoundCardType = Cards::GoldChest;
    gold.FoundGoldAmount = 90;
    ItemSearchHandlerResult potion;
    potion.FoundCardType = Cards::AddLifePointsA;
    const ItemSearchHandlerResult empty;

    struct Case {
        const char* name;
        ItemSearchHandlerResult result;
        bool showDialogForEmpty, fullInventory;
        bool windowShown;
        int items, gold, equipments;
        bool bagOnTheFloor;
    };
    // An empty find opens the window only when the caller asks for it. A potion that does not fit
    // opens no window either: a toast tells of it and the potion goes into a bag on the floor.
    const Case cases[] = {
        {"equipment to the dungeon's finds", equipment, true, false, true, 0, 0, 1, false},
        {"gold applied at once", gold, true, false, true, 0, 90, 0, false},
        {"potion to the inventory", potion, true, false, true, 1, 0, 0, false},
        {"full inventory drops it", potion, true, true, false, 0, 0, 0, true},
        {"empty chest by double tap", empty, true, false, true, 0, 0, 0, false},
        {"empty find from elsewhere", empty, false, false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene& game = Start({"1 . g"});
        LevelCharacter& hero = Hero1();
        if (c.fullInventory)
            while (hero.HasSpaceForMoreItems()) hero.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsB, 0));
        // Counted after the inventory is filled, so the fillers are left out and the full case
        // expects a gain of 0.
        const int itemsBefore = static_cast<int>(hero.Items.size());

        game.HandleSearchResult(c.result, c.showDialogForEmpty);

        EXPECT_EQ(game.panelPickupItemDetails->IsOpen(), c.windowShown);
        EXPECT_EQ(static_cast<int>(hero.Items.size()) - itemsBefore, c.items);
        EXPECT_EQ(game.LevelGold, c.gold);
        EXPECT_EQ(FoundEquipments(), c.equipments);
        EXPECT_EQ(Toasted("gameInventoryFull"), c.fullInventory);
        // The hero stands at the map's first character, so a dropped find is looked for on the
        // hero's own square.
        const LevelItem* bag = ItemAt(0, 0);
        EXPECT_EQ(bag && bag->ItemType == GVConsts::LevelItemTypes::dropped_item, c.bagOnTheFloor);
    }
}

// Both cases search the same chest with an empty result, so the only thing that can decide whether
// it stays is the image path set below.
TEST_F(HeroActionsTest, SearchedChestLeavesTheBoardUnlessItHoldsItems) {
    for (const bool holder : {false, true}) {
        SCOPED_TRACE(holder ? "item holder" : "chest");
        GameScene& game = Start({"1 c g"});
        LevelItem* chest = ItemAt(0, 2);
        ASSERT_NE(chest, nullptr);
        if (holder) chest->ImagePath = "holder_chest";
        // Do not use the chest pointer after this call: the search may take the item off the
        // board, which is why the next check looks the square up again.
        game.SearchItem(*chest, ItemSearchHandlerResult{});
        EXPECT_EQ(ItemAt(0, 2) != nullptr, holder);
        EXPECT_TRUE(game.panelPickupItemDetails->IsOpen()) << "an empty chest searched by a tap shows its card";
    }
}

// Covers the ways a disarm can end. The expected gold and damage come from LevelHelper, so the
// table still holds when those amounts are changed.
TEST_F(HeroActionsTest, TrapDisarmOutcomes) {
    struct Case {
        const char* name;
        bool passesOverTraps;
        int result;  // of the disarm dice
        bool trapGone;
        int healthLost, gold, actionsSpent;
    };
    const int autoGold = LevelHelper::GetGoldPerDisarmTrap(nullptr, true);
    const int gold = LevelHelper::GetGoldPerDisarmTrap(nullptr, false);
    // A hero who passes over traps clears one without dice and without spending an action, for the
    // automatic amount of gold. With dice the attempt costs an action even if it fails, and only a
    // failure leaves the trap in place.
    const Case cases[] = {
        {"passes over traps", true, 0, true, 0, autoGold, 0},
        {"the trap goes off", false, GVConsts::DisarmDieResult::Explode, true, LevelHelper::GetTrapDamage(true), 0, 1},
        {"disarmed", false, GVConsts::DisarmDieResult::Disarm, true, 0, gold, 1},
        {"failed", false, GVConsts::DisarmDieResult::None, false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene& game = Start({"1 T . . g"});
        LevelCharacter& hero = Hero1();
        // Raised to 50 so that the hero has health to spare for the trap's damage and the whole
        // loss can be measured.
        hero.BaseHealthPoints = 50;
        hero.SetCurrentHealthPoints(50);
        LevelItem* trap = ItemAt(0, 2);
        ASSERT_NE(trap, nullptr);
        trap->SetIsVisibleToHeroes(true);
        const int actions = hero.CurrentAttackOrSearchActions();
        // Here the hero's active effect decides, so no handler is passed and the row's dice result
        // of 0 is not used.
        if (c.passesOverTraps) {
            auto sense = std::make_shared<GameCardSpell>(Spells::Water1);
            sense->Effect.IsPassOverTraps = true;
            hero.SpellEffects.push_back(sense);
            game.DisarmTrap(*trap);
        } else {
            // The handler is made for this hero and its result then overwritten, which fixes the
            // outcome of the disarm die.
            TrapHandler handler(hero);
            handler.DisarmResult.Result = c.result;
            game.DisarmTrap(*trap, &handler);
        }
        EXPECT_EQ(ItemAt(0, 2) == nullptr, c.trapGone);
        EXPECT_EQ(50 - hero.CurrentHealthPoints(), c.healthLost);
        EXPECT_EQ(game.LevelGold, c.gold);
        EXPECT_EQ(actions - hero.CurrentAttackOrSearchActions(), c.actionsSpent);
    }
}

// Two heroes stand side by side and one hands over a potion. Whether or not it fits, the scene
// must stop waiting for a target, or a later tap would still act on the old item.
TEST_F(HeroActionsTest, PassingAnItemNeedsRoomAndAlwaysEndsTheWait) {
    for (const bool full : {false, true}) {
        SCOPED_TRACE(full ? "full inventory" : "room");
        GameScene& game = Start({"1 2 . g"}, 2);
        LevelCharacter& giver = Hero1();
        LevelCharacter& taker = *party[1];
        auto potion = std::make_shared<GameCardItem>(Cards::AddLifePointsA, 0);
        giver.Items.push_back(potion);

        // Has to succeed while the taker still has room; it stores the potion in selectedItem,
        // from which PassItemToTarget takes it.
        ASSERT_TRUE(game.HighlightItemTargets(&giver, potion));
        EXPECT_EQ(game.selectedItem, potion);
        // The taker's inventory may fill between the highlight and the tap.
        if (full)
            while (taker.HasSpaceForMoreItems()) taker.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsB, 0));
        game.PassItemToTarget(&taker);

        EXPECT_EQ(game.selectedItem, nullptr);
        // Both inventories are searched, so a potion that was lost or that ended up with both
        // heroes would fail the test.
        const bool withGiver = std::find(giver.Items.begin(), giver.Items.end(), potion) != giver.Items.end();
        const bool withTaker = std::find(taker.Items.begin(), taker.Items.end(), potion) != taker.Items.end();
        EXPECT_EQ(withGiver, full);
        EXPECT_EQ(withTaker, !full);
    }
}

// A death without an attacker has nobody whose bonuses could change the gold, so the boss's 40 is
// paid as 40.
TEST_F(HeroActionsTest, ABossKilledWithNoAttackerPaysAtFactorOneAndDropsItsReward) {
    GameScene& game = Start({"1 . G"});
    Enemy& boss = Enemy1();
    ASSERT_TRUE(boss.IsEnemyBoss);
    boss.GoldPerKill = 40;
    // The square is noted before the kill, so that the search for the bag does not depend on the
    // position of a dead character.
    const int row = boss.Row, col = boss.Col;
    // 1000 is far above the boss's health, so this one call kills; the null stands for the absent
    // attacker.
    game.turns->RemoveCharacterLife(boss, nullptr, 1000, {});
    EXPECT_EQ(boss.Status, GVConsts::CharStatuses::Dead);
    EXPECT_EQ(game.LevelGold, 40);
    // A boss never yields nothing: its reward lies in a bag on its square.
    const LevelSquare* square = game.level->GetSquare(row, col);
    ASSERT_TRUE(square && square->Item);
    EXPECT_EQ(square->Item->ItemType, GVConsts::LevelItemTypes::dropped_item);
    EXPECT_FALSE(square->Item->DroppedCards.empty());
}

// The chest must keep its square, so the reward aimed at it has to move to another one.
TEST_F(HeroActionsTest, ARewardOnASquareWithAnotherItemLandsOnTheNearestFreeSquare) {
    GameScene& game = Start({"1 . c . g"});
    ItemSearchHandlerResult potion;
    potion.FoundCardType = Cards::AddLifePointsA;
    // These are level coordinates, not map ones: the chest at map column 4 is on square (4, 8)
    // once the offset of 4 is added.
    potion.DropRow = 4;
    potion.DropCol = 8;  // the chest's square
    game.SearchRoom(potion, false);
    EXPECT_EQ(ItemAt(0, 4)->ItemType, GVConsts::LevelItemTypes::chest);
    // Counts bags over the whole board, skipping places without a square. Exactly one shows that
    // the reward was placed once, whichever free square took it.
    int bags = 0;
    for (const auto& row : game.level->Squares)
        for (const auto& square : row)
            bags += square && square->Item && square->Item->ItemType == GVConsts::LevelItemTypes::dropped_item;
    EXPECT_EQ(bags, 1);
}

// The last resort for a find: with a full inventory and no square for a bag, the hero carries it
// beyond the usual limit.
TEST_F(HeroActionsTest, AFindWithNoSquareToLandOnStaysWithTheHero) {
    GameScene& game = Start({"c 1#g"});
    LevelCharacter& hero = Hero1();
    // The hero stands on the chest's other square: neither square can take a bag.
    game.level->GetSquare(hero.Row, hero.Col)->Item = game.level->GetSquare(4, 4)->Item;
    while (hero.HasSpaceForMoreItems()) hero.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsB, 0));
    // Taken when no more items fit, so one more afterwards means that the limit was exceeded on
    // purpose.
    const std::size_t held = hero.Items.size();
    ItemSearchHandlerResult potion;
    potion.FoundCardType = Cards::AddLifePointsA;
    game.HandleSearchResult(potion, true);
    EXPECT_EQ(hero.Items.size(), held + 1) << "the find is not lost";
}

// Two separate cards of one type are used in turn. The first is consumed and its effect runs; the
// second would add nothing, so it is refused and must not be used up.
TEST_F(HeroActionsTest, AnItemWhoseEffectIsActiveIsRefusedAndKept) {
    GameScene& game = Start({"1 . g"});
    LevelCharacter& hero = Hero1();
    auto first = std::make_shared<GameCardItem>(Cards::IncreaseAttackTurnA, 0);
    auto second = std::make_shared<GameCardItem>(Cards::IncreaseAttackTurnA, 0);
    hero.Items = {first, second};
    game.UseItemOnTarget(&hero, first);
    EXPECT_FALSE(Toasted("gameItemEffectActive"));
    game.UseItemOnTarget(&hero, second);
    EXPECT_TRUE(Toasted("gameItemEffectActive"));
    ASSERT_EQ(hero.Items.size(), 1u);
    // Compares pointers, not card types, because both cards have the same type and only identity
    // tells which one is left.
    EXPECT_EQ(hero.Items.front(), second);
}

// The evoker stands in the middle of nine squares. A repeated evocation swaps the creature for a
// new one, but the old one may go only when there is room for its successor.
TEST_F(HeroActionsTest, AnEvocationReplacesTheCastersEarlierCreaturesOnlyWhenItBringsOne) {
    GameScene& game = Start({". . .", "     ", ". 1 .", "     ", ". . g"});
    LevelCharacter& evoker = Hero1();
    auto troll = std::make_shared<GameCardSpell>(Spells::Evoker1);
    // Lists the ids of this hero's creatures that are still playing. Removed ones are filtered
    // out, so a replacement shows as one entry with a different id.
    const auto creatures = [&] {
        std::vector<std::string> ids;
        for (const auto& c : game.level->HeroCreatures)
            if (c->IsPlaying() && c->EvokerCharId == evoker.CharId) ids.push_back(c->CharId);
        return ids;
    };
    game.CastSpell(evoker, evoker, troll, std::nullopt, false);
    const auto first = creatures();
    ASSERT_EQ(first.size(), 1u);
    // The text form of a GUID is 32 hexadecimal digits and 4 hyphens, 36 characters in all.
    EXPECT_EQ(first.front().size(), 36u) << "a fresh GUID in its text form";
    game.CastSpell(evoker, evoker, troll, std::nullopt, false);
    const auto second = creatures();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.front(), first.front());
    // With every square around taken, a new evocation brings none and the creature it has stays.
    for (int row = 4; row <= 8; row += 2)
        for (int col = 4; col <= 8; col += 2)
            if (LevelSquare* square = game.level->GetSquare(row, col); square && !square->Character)
                square->Item = std::make_shared<LevelItem>(MapItem{}, row, col);
    // The loop above put an item on each square without a character, so this cast has nowhere to
    // place a troll. The same id as before shows that the earlier creature was not removed first.
    game.CastSpell(evoker, evoker, troll, std::nullopt, false);
    EXPECT_EQ(creatures(), second);
    EXPECT_TRUE(Toasted("gameNoRoomEvoked"));
}

// Goes through the real buttons, from the action bar to the inventory and the spell window, where
// most other tests call the handlers directly.
TEST_F(HeroActionsTest, TheActionBarAndItsWindowsDriveTheActions) {
    GameScene& game = Start({"1 . g"});
    LevelCharacter& hero = Hero1();
    hero.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsA, 0));
    hero.Spells = {std::make_shared<GameCardSpell>(Spells::Water2)};
    // With 1 health point left, the potion's effect can be seen as a rise.
    hero.SetCurrentHealthPoints(1);
    // The items and spells were changed behind the scene's back, so the action bar gets a frame to
    // show them before it is clicked.
    driver.Step();

    ASSERT_TRUE(driver.ClickButton("ButtonInventory"));
    EXPECT_TRUE(game.panelInventory->IsOpen());
    driver.Wait(0.3f);  // the window zooms in
    ASSERT_TRUE(driver.ClickButton("BtnDoubleRight"));
    EXPECT_TRUE(hero.Items.empty());
    EXPECT_GT(hero.CurrentHealthPoints(), 1);
    ASSERT_TRUE(driver.ClickButton("ItemClose"));
    driver.Wait(0.3f);

    ASSERT_TRUE(driver.ClickButton("SpellSlot0"));
    ASSERT_TRUE(game.heroSpellsDialog->IsOpen());
    EXPECT_EQ(game.heroSpellsDialog->selectedSpell, hero.Spells.back());
    driver.Wait(0.3f);
    ASSERT_TRUE(driver.ClickButton("BtnCast"));
    EXPECT_EQ(hero.CurrentAttackOrSearchActions(), 0) << "the self-only spell was cast";
    // The cast closes the spell window with some delay, so time has to pass before it counts as
    // closed.
    driver.Wait(0.5f);
    EXPECT_FALSE(game.heroSpellsDialog->IsOpen());
    // With the action spent, neither Search nor a spell is offered any more.
    EXPECT_EQ(eng::UITestDriver::FindActive("ButtonSearch"), nullptr);
    EXPECT_EQ(eng::UITestDriver::FindActive("SpellSlot0"), nullptr);
}

// The window is opened on the passive ability itself: it is listed and can be selected, but its
// cell has no active cast button, while the heal beside it has one.
TEST_F(HeroActionsTest, ThePassiveAbilitiesAreListedButNeverCast) {
    GameScene& game = Start({"1 g"});
    LevelCharacter& hero = Hero1();
    auto passive = std::make_shared<GameCardSpell>(Spells::Barbarian1);
    auto heal = std::make_shared<GameCardSpell>(Spells::Water2);
    ASSERT_TRUE(passive->IsPassiveAbility());
    hero.Spells = {heal, passive};
    game.OpenHeroSpellDialog(passive);
    driver.Wait(0.3f);
    EXPECT_EQ(game.heroSpellsDialog->items.size(), 2u);
    EXPECT_EQ(game.heroSpellsDialog->selectedSpell, passive);
    ASSERT_EQ(game.heroSpellsDialog->cells.size(), 2u);
    for (const auto& cell : game.heroSpellsDialog->cells)
        EXPECT_EQ(cell->btnCast->Owner()->ActiveSelf(), cell->Item != passive) << cell->Item->Name;
}

TEST_F(HeroActionsTest, TheMovementRollIsShownAtTheTurnStartUnlessHidden) {
    // SetUp does not renew the settings, so they are kept here and put back at the end; otherwise
    // the hidden dice would carry over into later tests.
    const auto kept = GVContext::Settings;
    for (const bool hidden : {false, true}) {
        SCOPED_TRACE(hidden ? "hidden" : "shown");
        GameScene& game = Start({"1 2 . g"}, 2);
        // Set after Start and before the turn begins, as BeginPlayerTurn is where the setting
        // takes effect.
        GVContext::Settings = std::make_shared<GameSettings>();
        GVContext::Settings->IsMoveDiceHidden = hidden;
        game.BeginPlayerTurn(false, true, true);
        EXPECT_EQ(game.panelDiceMove->IsOpen(), !hidden);
        if (!hidden) {
            // One small panel per hero, with its dice and, once they land, its steps.
            const auto& small = game.panelDiceMove->DicePanels;
            // The step count appears only once the dice have stopped spinning, so the wait goes
            // just past the spin time.
            Wait(DicePanel::SPIN_TIME_SEC + 0.1f);
            for (std::size_t i = 0; i < small.size(); ++i) {
                // The window holds a fixed set of small panels; with two heroes only the first two
                // may be active, and the rest have no hero to compare with.
                EXPECT_EQ(small[i]->IsActive(), i < 2) << i;
                if (i >= 2) continue;
                // The cast holds because Start fills the party with Hero objects only.
                const auto& hero = static_cast<const Hero&>(*party[i]);
                EXPECT_EQ(small[i]->TxtAttack->Value, std::to_string(hero.CurrentMovementSteps()));
                EXPECT_TRUE(small[i]->TxtAttack->Owner()->ActiveSelf());
                EXPECT_EQ(small[i]->Row1->ShownDice(), static_cast<int>(hero.MoveDices.size()));
            }
        }
    }
    GVContext::Settings = kept;
}

// The open inventory has to change its selected card along with the hero; a card left over from
// the first hero would be used on the wrong one.
TEST_F(HeroActionsTest, TheInventoryFollowsTheSelectedHero) {
    GameScene& game = Start({"1 2 . g"}, 2);
    LevelCharacter& first = Hero1();
    LevelCharacter& second = *party[1];
    first.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsA, 0));
    second.Items.push_back(std::make_shared<GameCardItem>(Cards::AddLifePointsB, 0));
    game.actionsPanel_InventoryTapped();
    ASSERT_EQ(game.panelInventory->Selected(), first.Items.front());
    // Another hero is selected while the window is open: using an item must not use the first hero's card on
    // the second hero and keep it.
    game.SelectCharacter(second, false);
    // The window follows the new selection within this frame, so the step has to come before its
    // selected card is read.
    driver.Step();
    EXPECT_EQ(game.panelInventory->Selected(), second.Items.front());
    game.panelInventory->DetailsPanel_UseClicked(game.panelInventory->Selected());
    EXPECT_TRUE(second.Items.empty());
    EXPECT_EQ(first.Items.size(), 1u);
}

// A tap on an enemy's active effect opens the spell card in the information mode, which has no
// timer, unlike the card of a spell an enemy is about to cast.
TEST_F(HeroActionsTest, AnEffectOfTheShownEnemyOpensItsCardForInformation) {
    GameScene& game = Start({"1 g"});
    Enemy& enemy = Enemy1();
    enemy.SpellEffects.push_back(std::make_shared<GameCardSpell>(Spells::Water1));
    game.SelectCharacter(enemy, false);
    driver.Step();
    ASSERT_TRUE(driver.ClickButton("EnemyEffect0"));
    EXPECT_TRUE(game.panelEnemySpellDetails->IsOpen());
    EXPECT_EQ(game.panelEnemySpellDetails->detailsMode, SpellDetailsPanel::SpellDetailsModes::GameInfoSpell);
    EXPECT_EQ(game.panelEnemySpellDetails->Item, enemy.SpellEffects.front());
    // Waits well past the time after which a timed card would have closed.
    driver.Wait(CardWindow::SHOW_TIME_SEC + 0.5f);
    EXPECT_TRUE(game.panelEnemySpellDetails->IsOpen()) << "shown for information, it stays until closed";
}

// The player gets to see an enemy's spell first: the card opens at once, the effect follows after
// ENEMY_SPELL_SHOW_TIME, and only then is the rest of the CPU turn scheduled.
TEST_F(HeroActionsTest, AnEnemySpellShowsItsCardBeforeItIsCast) {
    GameScene& game = Start({"1 g"});
    game.Status = Statuses::CpuTurn;
    Enemy& enemy = Enemy1();
    enemy.SetCurrentHealthPoints(5);
    auto heal = std::make_shared<GameCardSpell>(Spells::Water2);
    game.CastEnemySpell(enemy, enemy, heal);
    EXPECT_TRUE(game.panelEnemySpellDetails->IsOpen());
    EXPECT_EQ(game.panelEnemySpellDetails->detailsMode, SpellDetailsPanel::SpellDetailsModes::GameEnemySpell);
    // Looks 0.2 s before the deadline, when health is still 5, and about 0.2 s after it, when the
    // heal has made it 7.
    Wait(GameScene::ENEMY_SPELL_SHOW_TIME - 0.2f);
    EXPECT_EQ(enemy.CurrentHealthPoints(), 5);
    Wait(0.4f);
    EXPECT_EQ(enemy.CurrentHealthPoints(), 7);
    EXPECT_TRUE(game.IsInvoking("ContinueCpuTurn"));
    EXPECT_FALSE(game.panelEnemySpellDetails->IsOpen()) << "the card closes by itself";
}

} // namespace
