#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "context/GVContext.h"
#include "core/GVConsts.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/GameSceneFixture.h"
#include "scenes/game/SettingsDialog.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameStartPanel.h"

namespace {

// The game scene's own texts in each of the five languages: the start panel with a built-in level's title, the
// action bar with its turn counter, the pause menu and the settings window keep a sound layout (no text larger
// than its box, none on top of another, none off the screen).
class GameTextsFitTest : public ::testing::TestWithParam<std::string>, protected GameSceneFixture {
protected:
    void SetUp() override {
        Prepare(4);
        GVContext::SetCurrentCulture(GetParam());
        GVContext::CultureChanged();
        // A level with a turn limit, so the action bar counts its turns.
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot(GVConsts::Quests::Aworldindanger, 4));
        AddScene();
        ASSERT_TRUE(StartScene());
    }
    void TearDown() override {
        Clear();
        GVContext::SetCurrentCulture("");
    }

    // A window is checked on its own: the scene behind it is shaded, not in the way.
    void ExpectSoundLayout(const eng::GameObject* root, const std::string& what) {
        EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << what << " in " << GetParam();
    }
};

TEST_P(GameTextsFitTest, StartPanelActionBarPauseMenuAndSettings) {
    driver.Wait(0.5f);
    ExpectSoundLayout(object.Get(), "the start panel");
    driver.Wait(GameStartPanel::SHOW_TIME_SEC + GameStartPanel::FADE_TIME_SEC + 0.5f);
    ExpectSoundLayout(object.Get(), "the action bar");

    scene->PauseGame();
    driver.Wait(0.5f);
    ASSERT_TRUE(scene->dlgPause->IsOpen());
    ExpectSoundLayout(scene->dlgPause->Owner(), "the pause menu");
    ASSERT_TRUE(driver.ClickButton("ButtonSettings"));
    driver.Wait(0.5f);
    ASSERT_TRUE(scene->dlgSettings->IsOpen());
    ExpectSoundLayout(scene->dlgSettings->Owner(), "the settings window");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, GameTextsFitTest,
                         ::testing::ValuesIn(GVConsts::GameLanguages::GetLanguagesList()),
                         [](const auto& info) { return info.param; });

} // namespace
