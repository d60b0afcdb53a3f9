#include <string>

#include "board/Level.h"
#include "characters/Enemy.h"
#include "context/QuestsHelper.h"
#include "core/records/QuestStats.h"
#include "menus/MenuFixture.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/LevelEndWindow.h"

// Every picture the menu scenes and the game's interface put on screen is a shipped file (the fixture's check,
// which also runs at every settled tap of the menu tests): each menu scene as it opens, and the game scene with
// the windows a player opens in a level.
namespace {

using ShownPictures = MenuFixture;

TEST_F(ShownPictures, EveryMenuSceneShowsOnlyShippedPictures) {
    GVContext::Initialize();
    GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(SaveTutorialSlot(1, false)));
    GVContext::TmpCompletedQuest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
    GVContext::TmpQuestStats = std::make_shared<QuestStats>();
    GVContext::TmpQuestStats->HeroesCount = 4;
    for (const char* scene : {"MainMenuScene", "ModeSelectionScene", "QuestHubScene", "QuestEndScene",
                              "AchievementsScene", "InfoScene", "OnlineInfoScene"}) {
        GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
        Open(scene);
        Settle();  // which checks the scene's pictures
        ASSERT_EQ(SceneName(), scene);
    }
}

TEST_F(ShownPictures, TheGameSceneAndItsWindowsShowOnlyShippedPictures) {
    ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
    auto* game = Open<GameScene>(GameSceneBuilder::SCENE_NAME);
    ASSERT_TRUE(game && game->level);
    for (int frame = 0; frame < 60 * 10 && game->panelStart; ++frame) driver.Step();
    // The board, the figures, the action bar, the party's icons and the movement roll.
    EXPECT_GT(ExpectShownPicturesShipped("the level in play"), 20u);

    // A hero and the goblin chosen: the hero's actions and the enemy's panel.
    Enemy& goblin = *game->level->PlayingEnemies.front();
    game->SelectCharacter(goblin, false);
    game->SelectCharacter(*game->level->Heroes[1], false);
    driver.Wait(0.5f);
    ExpectShownPicturesShipped("a hero and an enemy chosen");
    game->actionsPanel_InventoryTapped();
    driver.Wait(0.5f);
    ASSERT_TRUE(game->panelInventory->IsOpen());
    ExpectShownPicturesShipped("the inventory");
    game->panelInventory->HideImmediate();
    game->PauseGame();
    driver.Wait(0.5f);
    ASSERT_TRUE(game->dlgPause->IsOpen());
    ExpectShownPicturesShipped("the pause menu");
    game->dlgPause->HideImmediate();
    eng::Time::SetTimeScale(1.0f);
    game->dlgLevelComplete->Initialize();
    game->dlgLevelComplete->Show();
    driver.Wait(0.5f);
    ExpectShownPicturesShipped("the level-complete window");
}

}  // namespace
