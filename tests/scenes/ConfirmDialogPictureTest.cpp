#ifdef DEEPWARD_HAS_WINDOW
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/SceneFixture.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"

// The looks of a confirm dialog over a scene in a real window of 1280 x 720, the canvas's own size.
namespace {

constexpr glm::vec3 kSceneColour{0.1f, 0.3f, 0.5f};

void ExpectColour(const PngPicture& picture, const char* what, int x, int y, int w, int h, glm::vec3 expected) {
    const glm::vec3 mean = picture.Mean(x, y, w, h);
    EXPECT_NEAR(mean.r, expected.r, 0.05f) << what;
    EXPECT_NEAR(mean.g, expected.g, 0.05f) << what;
    EXPECT_NEAR(mean.b, expected.b, 0.05f) << what;
}

struct InsideXvfb : SceneFixture {};

TEST_F(InsideXvfb, DISABLED_ConfirmDialogOverAScene) {
    auto* menu = Load<MenuTestScene>();
    // The scene beneath: its canvas filled with one colour.
    eng::GameObject* background = eng::GameObject::Create("Background", menu->uiCanvas->Owner());
    background->AddComponent<eng::RectTransform>()->SetStretched();
    background->AddComponent<eng::Image>()->Color = glm::vec4(kSceneColour, 1.0f);
    background->SetSiblingIndex(0);

    ConfirmDialog* dlg = menu->CreateConfirmDialog("Leave", "Leave the dungeon?", 650, 360);
    dlg->Show();
    driver.Wait(0.5f);

    eng::SdlBackendOptions options;
    options.maxFramesPerSecond = 0;
    eng::SdlWindowBackend window(options);
    runtime.SetBackend(&window);
    ASSERT_TRUE(window.Start(runtime));
    runtime.Step(1.0f / 60.0f);
    const std::string file =
        (std::filesystem::temp_directory_path() / (std::to_string(getpid()) + "deepward-confirm.png")).string();
    window.ScreenshotNextFrame(file);
    runtime.Step(1.0f / 60.0f);
    runtime.SetBackend(&backend);
    window.Shutdown();
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file));
    std::filesystem::remove(file);

    // The dialog spans 22% to 78% of the width and is 360 high around the middle: x 282..998, y 180..540,
    // inside a frame of 4; its buttons (220 wide) sit centred at 30% and 70% of its width, x 388..608 and 672..892.
    const glm::vec3 panel = glm::mix(kSceneColour * 0.5f, glm::vec3(0.10f, 0.08f, 0.07f), 0.96f);
    ExpectColour(picture, "scene beside the dialog, shaded", 100, 100, 80, 80, kSceneColour * 0.5f);
    ExpectColour(picture, "scene below the dialog, shaded", 500, 600, 200, 60, kSceneColour * 0.5f);
    ExpectColour(picture, "frame", 282, 300, 3, 40, {0.62f, 0.48f, 0.25f});
    ExpectColour(picture, "panel", 290, 300, 20, 40, panel);
    ExpectColour(picture, "cancel button", 400, 462, 14, 14, {0.45f, 0.16f, 0.13f});
    ExpectColour(picture, "confirm button", 684, 462, 14, 14, {0.22f, 0.45f, 0.20f});
    ExpectColour(picture, "panel between the buttons", 620, 462, 40, 14, panel);
    // Title and body are drawn: brighter than the bare panel.
    EXPECT_GT(picture.Mean(440, 194, 400, 60).r, panel.r + 0.02f) << "title";
    EXPECT_GT(picture.Mean(440, 300, 400, 80).r, panel.r + 0.02f) << "body";
}

TEST(Window, ConfirmDialogOverAScene) { xvfb::RunInsideTest("ConfirmDialogOverAScene"); }

} // namespace
#endif
