#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <unistd.h>

#include "engine/backend/sdl/WindowTestScene.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"

// The game itself, in a window on a virtual display, showing the window test scene and writing its picture.
namespace {

TEST(Window, ScreenshotOfTheTestSceneShowsFloorButtonAndText) {
    SKIP_WITHOUT_XVFB();
    const auto folder = std::filesystem::temp_directory_path() / ("deepward-shot-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "scene.png").string();
    const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
    const auto result = xvfb::Run(xvfb::Quote(game) + " --data-dir " + xvfb::Quote(folder.string()) + " --scene " +
                                  eng::WindowTestScene::Name + " --frames 5 --fixed-dt 0.0166667 --screenshot " +
                                  xvfb::Quote(file));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file)) << result.output;
    ASSERT_EQ(picture.width, 1280);
    ASSERT_EQ(picture.height, 720);

    // Not blank: most of the picture differs from its corner (the sky above the floor).
    EXPECT_GT(picture.CountDifferentFromCorner(), picture.width * picture.height / 2);

    // The button's colour inside the button's rectangle (away from its label).
    const float* r = eng::WindowTestScene::ButtonRect;
    const glm::vec3 button = picture.Mean(int(r[0]) + 6, int(r[1]) + 6, 30, 20);
    const glm::vec3 expected = eng::WindowTestScene::ButtonColor;
    EXPECT_NEAR(button.r, expected.r, 0.03f);
    EXPECT_NEAR(button.g, expected.g, 0.03f);
    EXPECT_NEAR(button.b, expected.b, 0.03f);

    // The floor under the camera, at the middle of the screen: lit, its own hue (green above red and blue).
    const glm::vec3 floor = picture.Mean(620, 340, 40, 40);
    EXPECT_GT(floor.g, floor.r + 0.2f);
    EXPECT_GT(floor.g, floor.b + 0.2f);

    // The title's text: light pixels on the dark sky at the top centre.
    int light = 0;
    for (int y = 20; y < 90; ++y)
        for (int x = 340; x < 940; ++x) light += picture.At(x, y).r > 0.8f;
    EXPECT_GT(light, 500);
    std::filesystem::remove_all(folder);
}

TEST(Window, WithoutAWindowTheGameRunsHeadless) {
    const auto folder = std::filesystem::temp_directory_path() / ("deepward-nowindow-" + std::to_string(getpid()));
    const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
    // SDL's dummy video driver has no OpenGL: no window can open.
    const std::string line = "SDL_VIDEODRIVER=dummy " + xvfb::Quote(game) + " --data-dir " +
                             xvfb::Quote(folder.string()) + " --frames 3 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string output;
    char chunk[512];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
    EXPECT_EQ(pclose(pipe), 0) << output;
    EXPECT_NE(output.find("running headless"), std::string::npos) << output;
    EXPECT_NE(output.find("after 3 frames"), std::string::npos) << output;
    std::filesystem::remove_all(folder);
}

} // namespace
