#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDataFolder.h"
#include "engine/backend/sdl/WindowTestScene.h"
#include "window/PngPicture.h"
#include "window/Xvfb.h"

// The game itself, in a window on a virtual display, showing the window test scene and writing its picture.
namespace {

TEST(Window, ScreenshotOfTheTestSceneShowsFloorButtonAndText) {
    SKIP_WITHOUT_XVFB();
    // The window's OpenGL comes through GLX, through EGL when asked, and through GLX again where EGL is asked for
    // but has none (here: no EGL driver at all).
    for (const std::string env : {"", "env SDL_VIDEO_X11_FORCE_EGL=1 ",
                                  "env SDL_VIDEO_X11_FORCE_EGL=1 __EGL_VENDOR_LIBRARY_FILENAMES=/nonexistent.json "}) {
        SCOPED_TRACE(env.empty() ? "GLX" : env);
        const TempDataFolder temp("deepward-shot-");
        const std::filesystem::path& folder = temp.Path();
        const std::string file = (folder / "scene.png").string();
        const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
        const auto result = xvfb::Run(env + xvfb::Quote(game) + " --data-dir " + xvfb::Quote(folder.string()) +
                                      " --scene " + eng::WindowTestScene::Name +
                                      " --frames 5 --fixed-dt 0.0166667 --screenshot " + xvfb::Quote(file));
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
    }
}

struct Outcome {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

// Runs the game with `arguments` in a fresh data folder and the environment `env` (shell assignments), at most 60 s.
Outcome RunGame(const std::string& env, const std::string& arguments, const std::filesystem::path& folder) {
    const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
    const std::string line = env + " timeout 60 " + xvfb::Quote(game) + " --data-dir " + xvfb::Quote(folder.string()) +
                             " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return outcome;
    char chunk[512];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) outcome.output.append(chunk, n);
    const int status = pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// Without a display (SDL left with its driver that draws nowhere) the game runs headless when something ends the
// run, and says why it cannot start otherwise; a picture needs a window.
TEST(Window, WithoutADisplayTheGameRunsHeadlessOrSaysWhy) {
    const struct {
        const char* name;
        const char* env;
        const char* arguments;
        int exitCode;
        const char* said;
    } cases[] = {
        {"dummy driver, frames", "SDL_VIDEODRIVER=dummy", "--frames 3", 0, "running headless"},
        {"offscreen driver, frames", "SDL_VIDEODRIVER=offscreen", "--frames 3", 0, "running headless"},
        {"no way to end", "SDL_VIDEODRIVER=dummy", "", 2, "the game's window needs a display"},
        {"picture, headless", "", "--headless --frames 3 --screenshot SHOT", 1, "--screenshot needs a window"},
        {"picture, no display", "SDL_VIDEODRIVER=dummy", "--frames 3 --screenshot SHOT", 1,
         "--screenshot needs a window"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDataFolder temp("deepward-nowindow-");
        const std::filesystem::path& folder = temp.Path();
        const auto shot = folder / "shot.png";
        std::string arguments = c.arguments;
        if (const auto at = arguments.find("SHOT"); at != std::string::npos) arguments.replace(at, 4, shot.string());
        const Outcome outcome = RunGame(c.env, arguments, folder);
        EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.output;
        EXPECT_NE(outcome.output.find(c.said), std::string::npos) << outcome.output;
        EXPECT_FALSE(std::filesystem::exists(shot));
    }
}

// A new level played headless for 15 s: the start help's first page was on screen, so its code is kept as shown;
// the second page was never turned to, so its code is not.
TEST(Window, AHeadlessLevelKeepsOnlyTheHelpCodeWhosePageWasShown) {
    const TempDataFolder temp("deepward-help-");
    const std::filesystem::path& folder = temp.Path();
    const Outcome outcome = RunGame("", "--headless --quest Tutorial --level 1 --frames 900", folder);
    ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
    std::ifstream file(folder / "gvsettings" / "gvhlpmsgs");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, R"({"DisplayedMessagesCodes":["gamestart"]})");
}

} // namespace
