#ifdef DEEPWARD_HAS_WINDOW
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutCheck.h"
#include "menus/MenuFixture.h"
#include "window/PictureChecks.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"
#include "FreeRunningWindow.h"

// Every menu scene drawn by the real window with the real font at 1280 x 720 and 800 x 480 in each of the five
// languages: each picture is written under the build folder (pictures/menus) for a person to look at, and checked
// as the player sees it: the layout check with the font's own measures, every text showing its letters. The pictures a scene asks for that
// the assets lack (drawn as the placeholder) are listed in pictures/menus/missing-pictures.txt: there are none.
namespace {

struct InsideXvfb : MenuFixture {
    static constexpr glm::ivec2 kScreens[] = {{1280, 720}, {800, 480}};

    // The pictures under the root that the assets lack.
    static void CollectMissing(const eng::GameObject* root, std::set<std::string>& missing) {
        for (const eng::Image* image : eng::World::Current().FindObjectsOfType<eng::Image>()) {
            if (image->SpritePath.empty() || !image->Owner()->ActiveInHierarchy()) continue;
            if (!image->Owner()->IsChildOf(root)) continue;
            if (eng::Resources::LoadPicture(image->SpritePath).isPlaceholder) missing.insert(image->SpritePath);
        }
    }
};

TEST_F(InsideXvfb, DISABLED_EveryMenuSceneAtPhoneAndDesktopSizesInEveryLanguage) {
    const char* scenes[] = {"MainMenuScene",     "QuestListScene",     "ModeSelectionScene", "TeamSelectionScene",
                            "LoadingGameScene",  "QuestHubScene",      "ShopEquipmentScene", "HeroesManagementScene",
                            "QuestLoadGameScene", "QuestEndScene",     "AchievementsScene",  "InfoScene"};
    const auto folder = std::filesystem::path(DEEPWARD_BINARY_DIR) / "pictures" / "menus";
    std::filesystem::create_directories(folder);
    std::set<std::string> missing;
    for (const glm::ivec2 screen : kScreens) {
        backend.SetScreenSize(screen);
        eng::SdlWindowBackend window(FreeRunningWindow(screen.x, screen.y));
        runtime.SetBackend(&window);
        ASSERT_TRUE(window.Start(runtime));
        for (const std::string& language : GVConsts::GameLanguages::GetLanguagesList()) {
            for (const std::string scene : scenes) {
                const std::string what =
                    scene + " at " + std::to_string(screen.x) + " x " + std::to_string(screen.y) + " in " + language;
                // Each scene opens as the player meets it; the loading scene is drawn before it loads the game.
                runtime.SetBackend(&backend);
                ResetGame();
                PrepareGame();
                GVContext::SetCurrentCulture(language);
                GVContext::CultureChanged();
                Open(scene);
                if (scene != "LoadingGameScene") {
                    driver.Wait(0.8f);
                    DismissHelp();
                }
                runtime.SetBackend(&window);
                for (int i = 0; i < 3; ++i) runtime.Step(1.0f / 60.0f);  // the texts fitted with the font's measures
                eng::GameObject* root = eng::UITestDriver::FindActive(scene);
                ASSERT_NE(root, nullptr) << what;
                EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << what;
                const std::string file = (folder / (scene + "-" + std::to_string(screen.x) + "x" +
                                                    std::to_string(screen.y) + "-" + language + ".png"))
                                             .string();
                window.ScreenshotNextFrame(file);
                runtime.Step(1.0f / 60.0f);
                PngPicture picture;
                ASSERT_TRUE(picture.Load(file)) << what;
                EXPECT_EQ(picture.width, screen.x) << what;
                // Not blank: the scene drew more than its background.
                EXPECT_GT(picture.CountDifferentFromCorner(), picture.width * picture.height / 100) << what;
                picture_checks::ExpectTextsDrawn(picture, {root}, what);
                CollectMissing(root, missing);
            }
        }
        runtime.SetBackend(&backend);
        Open(MenuScenes::START_SCENE);  // the scenes that read the game on leaving let it go
        window.Shutdown();
        GVContext::SetCurrentCulture("");
    }
    std::ofstream list(folder / "missing-pictures.txt");
    for (const std::string& path : missing) list << path << "\n";
    EXPECT_THAT(missing, ::testing::IsEmpty()) << "no placeholder shows in a menu";
}

TEST(Window, EveryMenuSceneAtPhoneAndDesktopSizesInEveryLanguage) {
    xvfb::RunInsideTest("EveryMenuSceneAtPhoneAndDesktopSizesInEveryLanguage");
}

} // namespace
#endif
