#include <gmock/gmock.h>

#include <functional>

#include "engine/ui/LayoutCheck.h"
#include "menus/MenuFixture.h"

namespace {

// Every menu scene laid out on a 1280 x 720 screen and on a phone's 800 x 480, in each of the five languages:
// nothing outside the screen, no buttons or texts on top of each other, no text larger than its box or below 14 px.
struct MenuLayout : MenuFixture {
    static constexpr glm::ivec2 kScreens[] = {{1280, 720}, {800, 480}};

    void TearDown() override {
        GVContext::SetCurrentCulture("");
        MenuFixture::TearDown();
    }
    void ExpectSoundLayout(const std::string& sceneName, const std::string& language) {
        for (const glm::ivec2 screen : kScreens) {
            backend.SetScreenSize(screen);
            PrepareGame();
            GVContext::SetCurrentCulture(language);
            GVContext::CultureChanged();
            Open(sceneName);
            driver.Wait(0.8f);
            DismissHelp();
            eng::GameObject* root = eng::UITestDriver::FindActive(sceneName);
            ASSERT_NE(root, nullptr) << sceneName;
            EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty())
                << sceneName << " at " << screen.x << " x " << screen.y << " in " << language;
            Open(MenuScenes::START_SCENE);  // the scenes that read the game on leaving let it go
        }
        backend.SetScreenSize(kScreens[0]);
    }
};

TEST_F(MenuLayout, EveryMenuSceneFitsBothScreensInEveryLanguage) {
    for (const std::string& language : GVConsts::GameLanguages::GetLanguagesList())
        for (const char* scene : {"MainMenuScene", "ModeSelectionScene", "QuestListScene", "QuestHubScene",
                                  "QuestLoadGameScene", "QuestEndScene", "AchievementsScene", "InfoScene",
                                  "ShopEquipmentScene", "TeamSelectionScene", "HeroesManagementScene",
                                  "OnlineInfoScene"})
            ExpectSoundLayout(scene, language);
}

TEST_F(MenuLayout, TheLoadingSceneFitsBothScreens) {
    for (const glm::ivec2 screen : kScreens) {
        backend.SetScreenSize(screen);
        PrepareGame();
        Open("LoadingGameScene");
        EXPECT_THAT(eng::LayoutCheck::Check(eng::UITestDriver::FindActive("LoadingGameScene")), ::testing::IsEmpty())
            << screen.x << " x " << screen.y;
    }
}

} // namespace
