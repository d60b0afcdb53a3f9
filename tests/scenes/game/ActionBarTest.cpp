/*
 * Runs a whole game scene without a window and compares its widgets with the state of the
 * characters. The fixture brings the scene to a point where the player can act. The tests then
 * write items, spells or effects straight into a hero or an enemy, make the panels take them up by
 * selecting the character or refreshing its stats, and step a frame before they look up widgets by
 * name or tap them. An edit without that refresh and frame may not be on screen yet.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/Level.h"
#include "characters/Enemy.h"
#include "characters/Hero.h"
#include "core/cards/GameCardItem.h"
#include "core/cards/GameCardSpell.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/EnemyInfoPanel.h"
#include "scenes/game/GameActionBarPanel.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneFixture.h"
#include "scenes/game/MovementDicePanel.h"
#include "scenes/panels/GameCharInfoEffectPanel.h"

// What the action bar offers for the selected hero and the shown enemy, on the Tutorial's first level, headless,
// driven by taps.
namespace {

using Statuses = GVConsts::GameStatuses;

// Starts each test on a fresh save slot, created before the scene that plays it. The steps are
// asserted because a fatal failure in SetUp keeps the test body from running, and the bodies use
// the scene without checking it. The title has to be gone, and the movement dice tapped if their
// panel is open, before the bar is tested.
struct ActionBarTest : ::testing::Test, GameSceneFixture {
    void SetUp() override {
        Prepare(6);
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        HelpRead();
        AddScene();
        ASSERT_TRUE(StartScene());
        AwaitTitleGone();
        if (scene->panelDiceMove->IsActive()) {
            ASSERT_TRUE(driver.ClickButton("DiceMove"));
        }
    }
    void TearDown() override { Clear(); }
    // An inactive widget and one that does not exist both count as not shown.
    static bool Shown(const std::string& name) { return eng::UITestDriver::FindActive(name) != nullptr; }
    // Each call makes a new card, so cards compared by pointer are told apart even when their type
    // is the same.
    static std::shared_ptr<GameCardItem> Potion() {
        return std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::AddLifePointsA, 0);
    }
};

TEST_F(ActionBarTest, TheInventoryAndTheSpellsFollowWhatTheSelectedHeroMayDo) {
    Hero& hero = static_cast<Hero&>(*scene->level->Heroes.front());
    hero.Spells = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water2)};
    const eng::Text* count = scene->actionsPanel->txtInventoryCount.Get();
    ASSERT_TRUE(count);
    // The limit is asked of the hero, so the full bag stays full whatever hero the level starts
    // with.
    const int most = hero.GetCurrentMaxItemsCount();
    const struct {
        const char* what;
        int items;
        bool transformed;
        // The inventory button shows unless the hero is transformed, can be pressed from one item
        // on, and its count turns red when the bag is full.
        bool inventory, pressable, red, spells;
    } cases[] = {
        {"an empty bag", 0, false, true, false, false, true},
        {"one item", 1, false, true, true, false, true},
        {"a full bag", most, false, true, true, true, true},
        {"a transformed hero", 1, true, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hero.Items.clear();
        for (int i = 0; i < c.items; ++i) hero.Items.push_back(Potion());
        hero.IsTransformed = c.transformed;
        scene->SelectCharacter(hero, false);
        driver.Step();
        EXPECT_EQ(Shown("ButtonInventory"), c.inventory);
        EXPECT_TRUE(Shown("SpellSlot0")) << "spells stay while the hero can cast them";
        if (!c.inventory) {
            EXPECT_FALSE(Shown("ButtonSearch"));
            // A transformed hero has no inventory button, so there is no count to read and nothing
            // to open.
            continue;
        }
        EXPECT_EQ(count->Value, std::to_string(c.items) + "/" + std::to_string(most));
        // Green tells the two colours apart: it is 0 in red and 1 in the normal colour.
        EXPECT_EQ(count->Color.g, c.red ? 0.0f : 1.0f);
        // A button that is shown but cannot be pressed makes the click return false, and the panel
        // must then stay closed too.
        EXPECT_EQ(driver.ClickButton("ButtonInventory"), c.pressable);
        EXPECT_EQ(scene->panelInventory->IsOpen(), c.pressable);
        if (c.pressable) {
            // The waits give the panel time to open and to close, so that the next case starts
            // with the bar free again.
            driver.Wait(0.3f);
            ASSERT_TRUE(driver.ClickButton("ItemClose"));
            driver.Wait(0.3f);
        }
    }
    // The last case left the hero transformed, which would hide the inventory button before the
    // turn ends and prove nothing about the enemies' turn.
    hero.IsTransformed = false;

    // The enemies' turn: nothing to do but pause.
    scene->SelectCharacter(hero, false);
    driver.Step();
    // The follow button has two forms under different names. Either will do here, but both must be
    // gone once the turn has ended.
    EXPECT_TRUE(Shown("ButtonFollowHero") || Shown("ButtonFollowHeroDisabled"));
    ASSERT_TRUE(driver.ClickButton("ButtonEndTurn"));
    ASSERT_EQ(scene->Status, Statuses::CpuTurn);
    for (const char* name : {"ButtonEndTurn", "ButtonInventory", "ButtonSearch", "SpellSlot0", "ButtonFollowHero",
                             "ButtonFollowHeroDisabled"})
        EXPECT_FALSE(Shown(name)) << name;
    EXPECT_TRUE(scene->actionsPanel->btnPauseGame->Owner()->ActiveInHierarchy());
}

TEST_F(ActionBarTest, TheShownEnemyListsItsSpellEffectsThenItsItemEffects) {
    Enemy& enemy = *scene->level->Enemies.front();
    enemy.SpellEffects = {std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Water1),
                          std::make_shared<GameCardSpell>(GVConsts::SpellCardTypes::Poison1)};
    enemy.ItemEffects = {std::make_shared<GameCardItem>(GVConsts::ItemCardTypes::IncreaseDefenseTurnA, 0)};
    scene->SelectCharacter(enemy, false);
    driver.Step();
    const auto& icons = scene->actionsPanel->enemyInfoPanel->effectsIcons;
    std::vector<std::string> shown;
    for (const auto& icon : icons)
        if (icon && icon->Owner()->ActiveInHierarchy())
            shown.push_back(std::string(icon->IsSpell ? "spell " : "item ") + std::to_string(icon->CardIdx));
    EXPECT_EQ(shown, (std::vector<std::string>{"spell 0", "spell 1", "item 0"}));

    enemy.SpellEffects.clear();
    // Refreshes the stats without selecting the enemy again. The item effect moves up from the
    // third icon to the first, and the icons behind it have to be emptied.
    scene->actionsPanel->UpdateCharsStatsOnly(true);
    driver.Step();
    ASSERT_TRUE(icons[0]);
    EXPECT_FALSE(icons[0]->IsSpell);
    EXPECT_FALSE(Shown("EnemyEffect1")) << "the icons left over are cleared";
}

TEST_F(ActionBarTest, TheInventoryDropsTheLastItemAndStepsAsideToPassOne) {
    Hero& hero = static_cast<Hero&>(*scene->level->Heroes.front());
    // Kept so that the selection can be compared with this very card.
    const auto potion = Potion();
    hero.Items = {potion};
    scene->SelectCharacter(hero, false);
    driver.Step();
    GameInventoryPanel& inventory = *scene->panelInventory;

    // Dropping the last item leaves an empty list with nothing chosen.
    ASSERT_TRUE(driver.ClickButton("ButtonInventory"));
    driver.Wait(0.3f);
    // Nothing was tapped in the list: opening the inventory chooses the item by itself.
    EXPECT_EQ(inventory.Selected(), potion);
    ASSERT_TRUE(driver.ClickButton("BtnDoubleLeft"));
    // The drop has to reach the hero's bag as well as the panel's own list, while the panel stays
    // open.
    EXPECT_TRUE(hero.Items.empty());
    EXPECT_TRUE(inventory.items.empty());
    EXPECT_EQ(inventory.Selected(), nullptr);
    EXPECT_TRUE(inventory.IsOpen());
    ASSERT_TRUE(driver.ClickButton("ItemClose"));
    driver.Wait(0.3f);
    EXPECT_EQ(scene->actionsPanel->txtInventoryCount->Value, "0/" + std::to_string(hero.GetCurrentMaxItemsCount()))
        << "the bar counts again once the inventory closes";

    // Passing: the inventory steps aside for the player to tap the hero who takes it.
    hero.Items = {Potion(), Potion()};
    scene->SelectCharacter(hero, false);
    driver.Step();
    ASSERT_TRUE(driver.ClickButton("ButtonInventory"));
    driver.Wait(0.3f);
    ASSERT_TRUE(driver.ClickButton("BtnSingle"));
    driver.Wait(0.3f);
    EXPECT_FALSE(inventory.IsOpen());
    // The card is still first in the hero's bag, as it is merely marked until a receiver is
    // tapped. Had it been taken out already, the front would be the other potion, a different
    // pointer.
    EXPECT_EQ(scene->selectedItem, hero.Items.front()) << "waiting for the hero who takes it";
}

}  // namespace
