/*
 * Creates single game windows under a bare canvas and checks their visible parts, their timing and
 * the results they report. A test opens its window, lets the driver step so that animations and
 * timers run, then clicks buttons by object name and reads the window's result or a counter fed by
 * its event. Some windows read the global slot in GVContext, which the fixture resets around each
 * test, so a test may change the game mode or the quest in it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"
#include "context/SceneContext.h"
#include "TempDataFolder.h"
#include "core/lang/GRes.h"
#include "core/records/EditorQuestInfo.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/GameEventTextPanel.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameStartPanel.h"
#include "scenes/game/GameToastPanel.h"
#include "scenes/game/LevelGameOverWindow.h"

// The in-game windows on their own, over a fresh slot of the Tutorial, headless at the phone size of 800 x 480:
// what each shows by the game mode and the level, the toast's timing, and the members no scene calls yet (the
// event text panel, the start panel's objective and shared-game row).
namespace {

constexpr float kFrame = 1.0f / 30.0f;

// The members are built in this order and destroyed in reverse: the data folder exists before the
// rest and goes last, and the driver needs the runtime and backend before it.
struct InGameWindowsTest : ::testing::Test {
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(800, 480)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend, kFrame};
    eng::GameObject* canvas = nullptr;

    // The order counts: the contexts are cleared, the game context initialized, and only then is
    // the fresh slot created in it. The assertion ends the setup if that fails, as the tests read
    // the slot.
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        runtime.SetBackend(&backend);
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", 1));
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        // The reference is 16:9 but the screen is 5:3: 800/1280 is 0.625 and 480/720 about 0.667.
        // The layout checks therefore run at a shape other than the one the windows are laid out
        // for.
        canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    }
    void TearDown() override {
        eng::Destroy(canvas);
        runtime.Step(0.0f);
        GVContext::Reset();
    }
    // Accepts null, and looks at the whole hierarchy, so a part counts as hidden when one of its
    // parents is.
    static bool Shown(const eng::Component* c) { return c && c->Owner()->ActiveInHierarchy(); }
    static void ExpectSoundLayout(const eng::GameObject* root) {
        EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << root->Name();
    }
};

// The same two windows serve all cases in turn, so opening them again must also bring back buttons
// that an earlier case had hidden.
TEST_F(InGameWindowsTest, ThePauseMenuAndTheLevelFailedWindowOfferWhatTheModeAndTheLevelAllow) {
    GamePausedDialog* pause = GamePausedDialog::Create(canvas);
    LevelGameOverWindow* failed = LevelGameOverWindow::Create(canvas);
    const struct {
        int mode;
        bool isNewGame, exitNoSave, reload;
    } cases[] = {
        {GVConsts::GameModes::ModeNormal, false, true, true},
        {GVConsts::GameModes::ModeNormal, true, true, false},  // a level started new has no save of its own
        {GVConsts::GameModes::ModeHardcore, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode == GVConsts::GameModes::ModeHardcore ? "Hardcore" : "Normal") +
                     (c.isNewGame ? ", new level" : ", restored level"));
        // Has to be set before Show: the pause menu was created before the loop and gets the mode
        // from nowhere but the slot.
        GVContext::Slot->GameMode = c.mode;
        pause->Show();
        // Gives the window time to finish opening, so that the layout check and the click meet it
        // at its final size.
        driver.Wait(0.4f);
        EXPECT_TRUE(Shown(pause->btnSaveAndExit.Get()));
        EXPECT_EQ(Shown(pause->btnExitNoSave.Get()), c.exitNoSave);
        ExpectSoundLayout(pause->Owner());
        ASSERT_TRUE(driver.ClickButton("ButtonResume"));
        EXPECT_EQ(pause->DialogResult, GamePausedDialog::GamePausedDialogResults::None);
        driver.Wait(0.4f);

        failed->Initialize(c.isNewGame);
        failed->Show();
        driver.Wait(0.4f);
        EXPECT_TRUE(Shown(failed->btnBackToQuestHub.Get()));
        EXPECT_EQ(Shown(failed->btnReloadLastSave.Get()), c.reload);
        ExpectSoundLayout(failed->Owner());
        driver.PressBack();
        EXPECT_TRUE(failed->IsOpen()) << "the Back key does not close the level-failed window";
        ASSERT_TRUE(driver.ClickButton("ButtonBackToQuestHub"));
        EXPECT_EQ(failed->Result, LevelGameOverWindow::LevelGameOverWindowResults::BackToQuestHub);
        driver.Wait(0.4f);
    }

    // A quest without a failure text of its own: the game's.
    auto& quest = GVContext::Slot->QuestStatus->Quest->QuestInfo;
    ASSERT_TRUE(quest);
    // Shows first that the Tutorial has a failure text of its own; without this the last check
    // could pass with nothing having changed.
    EXPECT_NE(failed->txtLevelFailed->Value, GRes::GetString("questFailedDefaultText"));
    // The texts are cleared in a copy, which leaves the original quest record as it was for
    // whoever else holds it.
    auto plain = std::make_shared<EditorQuestInfo>(*quest);
    for (auto& translated : plain->TranslatedItems) translated.GameOverDescription.clear();
    quest = plain;
    failed->Initialize(false);
    EXPECT_EQ(failed->txtLevelFailed->Value, GRes::GetString("questFailedDefaultText"));
}

TEST_F(InGameWindowsTest, ASecondToastStaysItsOwnFullLength) {
    GameToastPanel* toast = GameToastPanel::Create(canvas);
    toast->Show("first");
    driver.Wait(1.0f);
    toast->Show("second", 3.0f);
    driver.Wait(2.6f);
    EXPECT_EQ(toast->CurrentText(), "second") << "the first toast's close was dropped";
    driver.Wait(0.6f);
    EXPECT_EQ(toast->CurrentText(), "");
}

// A line can end by its time running out or by a tap, and either way it must be reported exactly
// once.
TEST_F(InGameWindowsTest, TheEventTextShowsWhoSpeaksAndReportsWhenReadOrTapped) {
    GameEventTextPanel* panel = GameEventTextPanel::Create(canvas);
    int completed = 0;
    panel->ShowTextCompleted.Add([&] { ++completed; });
    auto wizard = std::make_shared<Hero>(GVConsts::HeroesTypes::wizard);
    wizard->Init();
    wizard->Name = "Rewyn";

    panel->SetText(wizard.get(), "The door behind us has closed.");
    driver.Step();
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->txtCharName->Value, "Rewyn:");
    EXPECT_TRUE(Shown(panel->charIcon.Get()));
    EXPECT_FALSE(panel->charIcon->SpritePath.empty()) << "the wizard's icon";
    ExpectSoundLayout(panel->Owner());
    driver.Wait(GameEventTextPanel::SHOW_TIME_SEC - 0.2f);
    EXPECT_EQ(completed, 0);
    driver.Wait(0.4f);
    EXPECT_EQ(completed, 1) << "read in its time";
    EXPECT_FALSE(Shown(panel));

    // A line of no one, tapped away at once; a new line restarts the time.
    panel->SetText(nullptr, "A cold wind blows.");
    driver.Wait(2.0f);
    // Replaces a line that is still showing. About 4 s after the first of the two only 2 s of the
    // new one have passed, and the replaced line is not reported as completed.
    panel->SetText(nullptr, "Something moves in the dark.");
    driver.Wait(2.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(panel->txtCharName->Value, "");
    EXPECT_FALSE(Shown(panel->charIcon.Get()));
    // The panel itself is the button, so a tap anywhere on it ends the line.
    ASSERT_TRUE(driver.ClickButton("GameEventTextPanel"));
    EXPECT_EQ(completed, 2);
    // The line's full time passes once more, to show that the tap also stopped the timer.
    driver.Wait(GameEventTextPanel::SHOW_TIME_SEC);
    EXPECT_EQ(completed, 2) << "a tapped line reports once";
}

// The optional parts start hidden: an empty objective leaves its text out, and the shared-game row
// with its button appears only after a text is set for it.
TEST_F(InGameWindowsTest, TheStartPanelShowsAnObjectiveOnlyWhenThereIsOneAndTheSharedGameRowWithItsLeaveButton) {
    GameStartPanel* panel = GameStartPanel::Create(canvas);
    // Activated by hand, since Shown would report the parts of an inactive panel as hidden
    // whatever their own state.
    panel->Owner()->SetActive(true);
    panel->SetTitle("The Crypt");
    panel->SetObjective("");
    driver.Step();
    EXPECT_FALSE(Shown(panel->txtObjective.Get()));
    EXPECT_FALSE(Shown(panel->txtMultiplayer.Get()));
    EXPECT_FALSE(Shown(panel->btnMultiplayerLeave.Get()));

    int left = 0;
    panel->MultiplayerLeaveTapped.Add([&] { ++left; });
    panel->SetObjective("Find the way out");
    panel->SetMultiplayerText("Playing with Brogrer's party");
    driver.Step();
    EXPECT_TRUE(Shown(panel->txtObjective.Get()));
    EXPECT_EQ(panel->txtMultiplayer->Value, "Playing with Brogrer's party");
    ASSERT_TRUE(Shown(panel->btnMultiplayerLeave.Get()));
    ExpectSoundLayout(panel->Owner());
    ASSERT_TRUE(driver.ClickButton("BtnMultiplayerLeave"));
    EXPECT_EQ(left, 1);
}

}  // namespace
