#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/records/EditorQuestInfo.h"
#include "menus/MenuFixture.h"
#include "menus/QuestEndScene.h"
#include "menus/QuestHubScene.h"
#include "scenes/game/GameScene.h"

namespace {

// Each built-in quest played from its hub to its quest end as a player goes through the menus: the hub's Play,
// the loading scene, the game scene (automatic play plays the level), the level-complete window's Continue back
// to the hub with the next dungeon, and after the last level the quest end with the quest's closing text.
using BuiltInQuestsPlayThrough = MenuFixture;

TEST_F(BuiltInQuestsPlayThrough, EveryQuestIsPlayedThroughTheMenusToItsQuestEnd) {
    for (const auto& quest : QuestsHelper::GetEmbeddedQuests(true)) {
        SCOPED_TRACE(quest->FileName);
        ASSERT_TRUE(quest->QuestInfo);
        ResetGame();
        GVContext::Initialize();
        // A new game of the quest, as the team selection leaves it.
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot(quest->FileName, 1));
        Open<QuestHubScene>("QuestHubScene");
        const int levels = static_cast<int>(quest->QuestInfo->LevelsFileNames.size());
        for (int level = 1; level <= levels; ++level) {
            SCOPED_TRACE("level " + std::to_string(level));
            const std::string counter = "(" + std::to_string(level) + "/" + std::to_string(levels) + ")";
            EXPECT_NE(TextOf("LevelTitle").find(counter), std::string::npos) << TextOf("LevelTitle");
            ASSERT_TRUE(driver.ClickButton("ButtonPlay"));
            GameScene* game = nullptr;
            for (int frame = 0; frame < 1200 && !game; ++frame) {
                driver.Step();
                game = Current<GameScene>();
            }
            ASSERT_TRUE(game) << "the game scene opens";
            game->IsAutoPlayRequested = true;
            for (int frame = 0; frame < 200000 && !game->IsAutoPlayFinished(); ++frame) driver.Step();
            ASSERT_EQ(game->AutoPlayResult().Outcome, AutoPlayStats::Outcomes::ExitReached)
                << game->AutoPlayResult().Line();
            for (int frame = 0; frame < 600 && !IsShown("ButtonContinue"); ++frame) driver.Step();
            Settle();  // the level-complete window has finished opening
            ASSERT_TRUE(Tap("ButtonContinue"));
            const std::string next = level < levels ? "QuestHubScene" : "QuestEndScene";
            for (int frame = 0; frame < 1200 && SceneName() != next; ++frame) driver.Step();
            Settle();
            ASSERT_EQ(SceneName(), next);
        }
        EXPECT_EQ(TextOf("QuestCompleted"), quest->QuestInfo->GetCurrentTranslatedData().GameEndDescription + "\n");
    }
}

} // namespace
