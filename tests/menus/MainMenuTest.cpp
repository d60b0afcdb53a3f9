/*
 * Drives the main menu headless with taps and the Back button and checks what it shows, asks and
 * stores. A test that needs a saved slot, a config file or a run counter puts it in place before
 * opening the scene. Dialogs are read through the scene pointer that Open returns, so the pointer
 * is taken again after each reopening.
 */
#include <filesystem>
#include <fstream>

#include "core/records/GameSettings.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Runtime.h"
#include "menus/MenuFixture.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/MainReviewDialog.h"
#include "scenes/MusicManager.h"
#include "scenes/ReleaseDialog.h"
#include "scenes/game/SettingsDialog.h"

namespace {

using MainMenu = MenuFixture;

void WriteRemoteConfig(const std::string& json) {
    std::filesystem::create_directories(eng::DataFolder::Root() / "services");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // caller opens the menu.
    std::ofstream(eng::DataFolder::Root() / "services" / "remoteconfig.json") << json;
}

TEST_F(MainMenu, StartsWithItsMusicServicesAndButtons) {
    auto* menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(Logged("Main menu"));
    ASSERT_NE(MusicManager::Instance(), nullptr);
    EXPECT_EQ(MusicManager::Instance()->SceneMusic, "main-menu");
    EXPECT_FALSE(IsShown("ButtonQuit"));
    EXPECT_FALSE(IsShown("ButtonLoadGame"));  // no saved game yet
    EXPECT_EQ(TextOf("Version"), MainMenuScene::VERSION_TEXT);
    EXPECT_TRUE(eng::GameServices::Instance().IsAuthenticated());
    for (const char* button : {"ButtonAdventure", "ButtonAchievements", "ButtonInfo", "ButtonSettings", "ButtonHelp",
                               "ButtonRate", "ButtonMakerGames"})
        EXPECT_TRUE(IsShown(button)) << button;
}

TEST_F(MainMenu, SavedGamesButtonShowsOnceASlotIsSaved) {
    // The fixture has just reset the context, and the slot is saved before any scene could load
    // it.
    GVContext::Initialize();
    SaveTutorialSlot(0, false);
    Open(MenuScenes::START_SCENE);
    EXPECT_TRUE(IsShown("ButtonLoadGame"));
}

TEST_F(MainMenu, BackAsksBeforeQuittingUnlessAWindowIsOpen) {
    auto* menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
    // With the settings open, Back closes them and asks nothing.
    ASSERT_TRUE(Tap("ButtonSettings"));
    ASSERT_TRUE(IsOpen(menu->settingsDlg.Get()));
    Back();
    EXPECT_FALSE(IsOpen(menu->settingsDlg.Get()));
    EXPECT_FALSE(menu->exitDlg);

    Back();
    ASSERT_TRUE(menu->exitDlg);
    EXPECT_TRUE(IsOpen(menu->exitDlg.Get()));
    Back();  // a second Back answers the question with no
    // The dialog reference itself must be empty again, not just the window closed, so more frames
    // run before it is tested.
    driver.Wait(0.5f);
    EXPECT_FALSE(menu->exitDlg);
    EXPECT_FALSE(runtime.IsQuitting());

    Back();
    ASSERT_TRUE(Tap("WindowConfirm/Panel/ButtonConfirm"));
    EXPECT_TRUE(runtime.IsQuitting());
}

TEST_F(MainMenu, ANewReleaseLinkShowsItsWindowOnceAndIsKept) {
    WriteRemoteConfig(R"({"GV4_RELEASE_LINK": "https://store.example.com/deepward2", "GV4_TRAILER": ""})");
    auto* menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
    driver.Step(2);
    EXPECT_TRUE(IsOpen(menu->gv4ReleaseDlg.Get()));
    EXPECT_EQ(GVContext::Settings->GV4ReleaseLink, "https://store.example.com/deepward2");
    Back();
    EXPECT_FALSE(IsOpen(menu->gv4ReleaseDlg.Get()));

    // The same link fetched again changes nothing and shows nothing.
    menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
    // The window gets the same two extra frames as on the first opening, so its absence here means
    // something.
    driver.Step(2);
    EXPECT_FALSE(IsOpen(menu->gv4ReleaseDlg.Get()));
}

TEST_F(MainMenu, TheReviewPromptComesOnTheTenthRunAndLaterChangesNothing) {
    const struct {
        const char* button;
        int answer;
    } cases[] = {{"ReviewDialog/Frame/Panel/ButtonLater", 0}, {"ReviewDialog/Frame/Panel/ButtonNo", -1},
                 {"ReviewDialog/Frame/Panel/ButtonYes", 1}};
    for (const auto& c : cases) {
        ResetGame();
        // This check is kept apart from the contexts that ResetGame clears; left set, it would
        // hold back the prompt in the second and third cases.
        MainMenuScene::ResetReviewCheck();
        GVContext::Initialize();
        // Nine runs are stored and this opening counts as the next: 9 + 1 = 10.
        GVContext::Settings->ReviewRunCounter = 9;
        // The cases share one data folder, so an earlier answer such as -1 must not carry over.
        GVContext::Settings->ReviewAnswer = 0;
        auto* menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
        ASSERT_TRUE(IsOpen(menu->reviewDlg.Get())) << c.button;
        driver.Wait(0.5f);
        EXPECT_TRUE(Tap(c.button)) << c.button;
        driver.Wait(0.5f);
        EXPECT_EQ(GVContext::Settings->ReviewAnswer, c.answer) << c.button;
        // A second visit of the menu in the same run asks nothing.
        GVContext::Settings->ReviewRunCounter = 9;
        // After "Later" the counter is 9 and the answer 0, just as before the first opening, so
        // only the once-per-run check can keep the prompt away.
        menu = Open<MainMenuScene>(MenuScenes::START_SCENE);
        EXPECT_FALSE(IsOpen(menu->reviewDlg.Get())) << c.button;
    }
}

} // namespace
