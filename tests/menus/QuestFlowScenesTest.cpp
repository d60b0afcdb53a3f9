/*
 * Plays the scenes around a quest frame by frame: mode selection, loading, hub and quest end. The
 * tests share the static GVContext, so each one first fills in what its scene reads, such as a
 * loaded slot, a finished quest or an entry on ScenesStack, and opens the scene after that. It
 * then taps or steps and checks labels, the name of the current scene and what is left in the
 * context. Scene changes that take time are awaited in loops with a frame limit, so a scene that
 * does not come ends in a failed check instead of an endless run.
 */
#include <stdexcept>

#include "context/QuestSystemQuest.h"
#include "context/QuestsHelper.h"
#include "core/lang/CultureFormat.h"
#include "core/lang/GRes.h"
#include "core/records/LeaderboardsLocal.h"
#include "core/records/QuestStats.h"
#include "menus/LoadingGameScene.h"
#include "menus/MenuFixture.h"
#include "menus/ModeSelectionScene.h"
#include "menus/QuestEndScene.h"
#include "menus/QuestHubScene.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/MusicManager.h"
#include "scenes/game/GameScene.h"

namespace {

using QuestFlowScenes = MenuFixture;

// The game context as a start of the program leaves it, with the saved slot of that id loaded.
void LoadSlot(const std::string& slotId) {
    // GetSlotById gives null for an unknown id and its result is dereferenced here, so pass an id
    // that SaveTutorialSlot has just returned, after GVContext::Initialize.
    GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(slotId));
}

TEST_F(QuestFlowScenes, ModeSelectionStoresTheModeAndIsNotKeptOnTheStack) {
    GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
    auto* scene = Open<ModeSelectionScene>("ModeSelectionScene");
    EXPECT_NE(TextOf("PanelHardcore/Description").find("20"), std::string::npos);
    EXPECT_FALSE(TextOf("PanelNormal/Description").empty());
    ASSERT_TRUE(driver.ClickButton("ButtonHardcore"));
    EXPECT_EQ(GVContext::TmpGameMode, GVConsts::GameModes::ModeHardcore);
    EXPECT_TRUE(scene->isInTransition);
    // The one entry is the START_SCENE pushed at the top; a mode selection that kept itself on the
    // stack would make it two.
    EXPECT_EQ(GVContext::ScenesStack.size(), 1u);
}

TEST_F(QuestFlowScenes, LoadingShowsAtLeastTenPercentIgnoresBackAndOpensTheGame) {
    GVContext::Initialize();
    LoadSlot(SaveTutorialSlot(0, false));
    Open<LoadingGameScene>("LoadingGameScene");
    // Reads the label anew at each call. stoi takes the leading digits and stops at the first
    // other character, and it throws when the text does not begin with a number, so call this only
    // while the loading scene is open.
    auto percent = [] { return std::stoi(TextOf("LabelProgress")); };
    EXPECT_GE(percent(), 10);
    driver.PressBack();
    EXPECT_EQ(SceneName(), "LoadingGameScene");
    int last = percent();
    // The scene name is tested before the label is read again, so the step that opens the game
    // ends the loop and percent() is not called on a scene without that label.
    for (int frame = 0; frame < 120 && SceneName() == "LoadingGameScene"; ++frame) {
        EXPECT_GE(percent(), last);
        EXPECT_LT(percent(), 100);
        last = percent();
        driver.Step();
    }
    EXPECT_EQ(SceneName(), GameSceneBuilder::SCENE_NAME);
    driver.Step(2);
    ASSERT_NE(Current<GameScene>(), nullptr);
    EXPECT_TRUE(Current<GameScene>()->IsGamePlaying());
}

TEST_F(QuestFlowScenes, ALoadThatFailsGoesBackToTheHubOrTheMenu) {
    // The game scene's builder is replaced by one that throws, which makes the load fail at the
    // moment the scene is to be built.
    eng::SceneManager::Register(GameSceneBuilder::SCENE_NAME, [] { throw std::runtime_error("no board"); });
    // The first round has a loaded slot and must fall back to the hub. The second starts again
    // from ResetGame without loading one, so the main menu is left as the place to go.
    for (const bool hasSlot : {true, false}) {
        ResetGame();
        GVContext::Initialize();
        if (hasSlot) LoadSlot(SaveTutorialSlot(0, false));
        Open("LoadingGameScene");
        // Either destination ends the wait, so a fallback to the wrong one is reported at once by
        // the check below.
        for (int frame = 0; frame < 600 && SceneName() != "QuestHubScene" && SceneName() != "MainMenuScene"; ++frame)
            driver.Step();
        EXPECT_EQ(SceneName(), hasSlot ? "QuestHubScene" : "MainMenuScene");
    }
    // Registration is static and outlasts the test, so the real builder has to be put back. The
    // loop above uses EXPECT, which goes on after a failure; an ASSERT there would return early
    // and skip these two lines.
    eng::SceneManager::Unregister(GameSceneBuilder::SCENE_NAME);
    GameSceneBuilder::Register();
}

TEST_F(QuestFlowScenes, TheHubShowsTheQuestAndTheNextDungeonOfItsLevels) {
    GVContext::Initialize();
    LoadSlot(SaveTutorialSlot(1, false));
    Open<QuestHubScene>("QuestHubScene");
    EXPECT_EQ(TextOf("TitleBar/Title"), "Tutorial");
    // One level is completed, so the next one is number 1 + 1 = 2 of the two levels of the
    // Tutorial.
    EXPECT_NE(TextOf("LevelTitle").find(" (2/2)"), std::string::npos) << TextOf("LevelTitle");
    EXPECT_NE(TextOf("LevelDescription"), "???\n");
    EXPECT_TRUE(IsShown("ButtonBlacksmith"));
}

TEST_F(QuestFlowScenes, TheHubsBackAsksOnceAndConfirmingReturnsToTheSceneBefore) {
    GVContext::Initialize();
    LoadSlot(SaveTutorialSlot(0, false));
    GVContext::ScenesStack.Push(MenuScenes::START_SCENE);
    auto* hub = Open<QuestHubScene>("QuestHubScene");
    Back();
    ASSERT_TRUE(hub->confirmExitDlg);
    // Back again: the hub asks nothing more; the window kit closes the question as a "no".
    Back();
    EXPECT_FALSE(hub->confirmExitDlg);
    EXPECT_EQ(SceneName(), "QuestHubScene");
    // Answering no leaves the hub able to ask again: the third Back opens a new question, and this
    // one is confirmed.
    Back();
    ASSERT_TRUE(hub->confirmExitDlg);
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_EQ(SceneName(), MenuScenes::START_SCENE);
    // The game stays saved for the saved games.
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u);
}

TEST_F(QuestFlowScenes, TheHubsPlayFadesTheMusicAndGoesThroughLoadingToTheGame) {
    GVContext::Initialize();
    LoadSlot(SaveTutorialSlot(0, false));
    Open("QuestHubScene");
    ASSERT_TRUE(driver.ClickButton("ButtonPlay"));
    for (int frame = 0; frame < 600 && SceneName() != GameSceneBuilder::SCENE_NAME; ++frame) driver.Step();
    EXPECT_EQ(SceneName(), GameSceneBuilder::SCENE_NAME);
    // Nothing was pushed before the hub opened, so an empty stack shows that neither the hub nor
    // the loading scene left itself there.
    EXPECT_TRUE(GVContext::ScenesStack.empty());
}

// The quest end of a finished quest, as the game's level end leaves the context.
void FinishQuest(bool hasLeaderboard, int enemiesKilled) {
    // Sets the two context fields that the quest end clears again when it goes, so call this
    // before each opening of that scene. With a leaderboard the quest takes the Arena's file name
    // but keeps the Tutorial's texts.
    auto quest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
    quest->HasLeaderboard = hasLeaderboard;
    if (hasLeaderboard) quest->FileName = GVConsts::Quests::TheArena;  // a quest with a leaderboard id
    GVContext::TmpCompletedQuest = quest;
    GVContext::TmpQuestStats = std::make_shared<QuestStats>();
    GVContext::TmpQuestStats->EnemiesKilled = enemiesKilled;
    GVContext::TmpQuestStats->HeroesCount = 4;
}

TEST_F(QuestFlowScenes, TheQuestEndShowsTheClosingTextAndTheScoreOnlyWithALeaderboard) {
    GVContext::Initialize();
    FinishQuest(false, 10);
    auto* end = Open<QuestEndScene>("QuestEndScene");
    EXPECT_EQ(TextOf("TitleBar/Title"), "Tutorial");
    EXPECT_EQ(TextOf("QuestCompleted"), "Well done! You are ready for the real quests.\n");
    EXPECT_FALSE(IsShown("LeaderboardScorePanel"));
    EXPECT_TRUE(GVContext::LeaderboardsLocalScores->Scores.empty());
    EXPECT_EQ(MusicManager::Instance()->SceneMusic, "end-quest");
    (void)end;

    Open(MenuScenes::START_SCENE);  // the quest end forgets its quest when it goes
    FinishQuest(true, 500);
    GVContext::TmpCompletedQuest->QuestInfo->TranslatedItems.clear();  // no texts in any language
    Open("QuestEndScene");
    EXPECT_EQ(TextOf("TitleBar/Title"), "???");
    EXPECT_EQ(TextOf("QuestCompleted"), GRes::GetString("questSuccessDefaultText") + "\n");
    ASSERT_TRUE(IsShown("LeaderboardScorePanel"));
    ASSERT_EQ(GVContext::LeaderboardsLocalScores->Scores.size(), 1u);
    // The expected label is built from the stored score, so the test does not depend on how points
    // are counted.
    const int64_t score = GVContext::LeaderboardsLocalScores->Scores[0].ScoreValue;
    EXPECT_EQ(TextOf("LeaderboardScorePanel/Score"), CultureFormat::FormatNumber(score, "en"));
}

TEST_F(QuestFlowScenes, TheQuestEndsBackAndContinueReturnWithAnInterstitialAndSubmitOnce) {
    // Four rounds cross the way out with the state of the stack. Back and Continue must behave
    // alike: with an entry on the stack they return to it, with an empty stack they go to
    // START_SCENE.
    for (const bool viaBack : {false, true}) {
        for (const bool hasStack : {false, true}) {
            ResetGame();
            GVContext::Initialize();
            if (hasStack) GVContext::ScenesStack.Push("ModeSelectionScene");
            FinishQuest(true, 20);
            Open("QuestEndScene");
            if (viaBack)
                Back();
            else
                ASSERT_TRUE(Tap("ButtonContinue"));
            EXPECT_EQ(SceneName(), hasStack ? "ModeSelectionScene" : MenuScenes::START_SCENE);
            EXPECT_TRUE(GVContext::IsInterstitialEndQuest);
            EXPECT_EQ(GVContext::TmpCompletedQuest, nullptr);
            EXPECT_EQ(GVContext::TmpQuestStats, nullptr);
        }
    }
}

TEST_F(QuestFlowScenes, TheTestRunRoutinesPlayAndContinueByThemselves) {
    GVContext::Initialize();
    LoadSlot(SaveTutorialSlot(0, false));
    auto* hub = Open<QuestHubScene>("QuestHubScene");
    // The gold is raised before the routine starts, so that the party can afford something and the
    // drop checked below can happen.
    GVContext::Slot->QuestStatus->PlayerGold = 3000;
    const int gold = GVContext::Slot->QuestStatus->PlayerGold;
    const std::string party = QuestHubScene::XTestPartyLog();
    EXPECT_TRUE(party.starts_with("*** Tutorial\nHERO,MAX HP,ATK,DEF,EQUIPS,\n")) << party;
    EXPECT_TRUE(party.ends_with("***"));
    hub->StartRoutine(hub->XTestAutoStart());
    for (int frame = 0; frame < 900 && SceneName() != GameSceneBuilder::SCENE_NAME; ++frame) driver.Step();
    EXPECT_EQ(SceneName(), GameSceneBuilder::SCENE_NAME);
    EXPECT_LT(GVContext::Slot->QuestStatus->PlayerGold, gold);  // the party went shopping first

    Open(MenuScenes::START_SCENE);
    FinishQuest(false, 1);
    auto* end = Open<QuestEndScene>("QuestEndScene");
    end->StartRoutine(end->XTestAutoContinue());
    // No scene was pushed in this test, so the automatic Continue is expected to end at
    // START_SCENE.
    for (int frame = 0; frame < 600 && SceneName() != MenuScenes::START_SCENE; ++frame) driver.Step();
    EXPECT_EQ(SceneName(), MenuScenes::START_SCENE);
}

} // namespace
