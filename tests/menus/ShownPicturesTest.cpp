#include <set>
#include <string>

#include "board/Level.h"
#include "characters/Enemy.h"
#include "context/QuestsHelper.h"
#include "core/records/QuestStats.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/ui/Image.h"
#include "menus/MenuFixture.h"
#include "scenes/game/GameInventoryPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/LevelEndWindow.h"

// Every picture the menus and the game's interface put on screen is a shipped file: the pictures of every widget
// and the textures of every surface in the world, shown or hidden, are read as the window reads them, and none
// may come back as the placeholder. Headless, the window never reads them, so a missing one shows only here.
namespace {

using ShownPictures = MenuFixture;

// The pictures in the world now; each must be a real file. Returns how many there were.
std::size_t ExpectShownPicturesShipped(const std::string& where) {
    std::set<std::string> paths;
    const eng::World& world = eng::World::Current();
    for (const eng::Image* image : world.FindObjectsOfType<eng::Image>(true))
        if (!image->SpritePath.empty()) paths.insert(image->SpritePath);
    for (const eng::MeshComponent* mesh : world.FindObjectsOfType<eng::MeshComponent>(true))
        if (mesh->SharedMaterial && !mesh->SharedMaterial->TexturePath.empty())
            paths.insert(mesh->SharedMaterial->TexturePath);
    for (const std::string& path : paths)
        EXPECT_FALSE(eng::Resources::LoadPicture(path).isPlaceholder) << where << " shows the missing " << path;
    return paths.size();
}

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
        Settle();
        ASSERT_EQ(SceneName(), scene);
        ExpectShownPicturesShipped(scene);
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
