#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "window/PngPicture.h"
#include "window/Xvfb.h"

// The game scene in the real window on a virtual display: the first level of the Tutorial in play, its picture
// written.
namespace {

// Pixels whose colour leans to one channel, as the heroes' blue and the monsters' red figures do.
int CountLeaning(const PngPicture& picture, int channel) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const glm::vec3 c = picture.At(x, y);
            const float others = (c.r + c.g + c.b - c[channel]) / 2.0f;
            count += c[channel] > 0.3f && c[channel] > others * 1.8f;
        }
    return count;
}

TEST(GameWindow, ALevelInPlayShowsBoardHeroesAndAnEnemy) {
    SKIP_WITHOUT_XVFB();
    const auto folder = std::filesystem::temp_directory_path() / ("deepward-game-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "game.png").string();
    const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
    const auto result = xvfb::Run(xvfb::Quote(game) + " --data-dir " + xvfb::Quote(folder.string()) +
                                  " --quest Tutorial --level 1 --frames 90 --fixed-dt 0.0166667 --screenshot " +
                                  xvfb::Quote(file));
    ASSERT_EQ(result.exitCode, 0) << result.output;
    EXPECT_NE(result.output.find("Game scene camera mode 1"), std::string::npos) << result.output;
    PngPicture picture;
    ASSERT_TRUE(picture.Load(file)) << result.output;

    // The board fills much of the picture; the party's blue figures and a monster's red one stand on it.
    EXPECT_GT(picture.CountDifferentFromCorner(), picture.width * picture.height / 5);
    EXPECT_GT(CountLeaning(picture, 2), 200);
    EXPECT_GT(CountLeaning(picture, 0), 50);
    std::filesystem::remove_all(folder);
}

// Frames the window drew in a run of the first Tutorial level of `steps` fixed steps of 1/60 s.
long FramesDrawn(const std::string& folder, int steps) {
    const std::string game = std::string(DEEPWARD_BINARY_DIR) + "/deepward";
    const auto result = xvfb::Run(xvfb::Quote(game) + " --data-dir " + xvfb::Quote(folder) +
                                  " --quest Tutorial --level 1 --seed 1 --fixed-dt 0.0166667 --frames " +
                                  std::to_string(steps));
    EXPECT_EQ(result.exitCode, 0) << result.output;
    const auto end = result.output.find(" frames drawn in ");
    const auto at = result.output.rfind("Window: ", end);
    if (end == std::string::npos || at == std::string::npos) {
        ADD_FAILURE() << result.output;
        return -1;
    }
    return std::stol(result.output.substr(at + 8, end - at - 8));
}

// A level left alone: in its first 10 s of stepped time (the start toasts, the camera settling) the window draws at
// most the game's 35 frames a second; in the next 10 s, with only idle loops moving, far fewer. Frames are
// counted, not timed: fixed steps stand for the time they step.
TEST(GameWindow, ALevelLeftAloneDrawsAtTheFrameCapThenRests) {
    SKIP_WITHOUT_XVFB();
    const auto folder = std::filesystem::temp_directory_path() / ("deepward-rest-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const long first = FramesDrawn(folder.string(), 600);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const long both = FramesDrawn(folder.string(), 1200);
    std::filesystem::remove_all(folder);
    EXPECT_GT(first, 0);
    EXPECT_LE(first, 350);
    // At rest the window draws at most every 0.75 s: at most 14 frames in 10 s.
    EXPECT_LE(both - first, 18) << first << " then " << both;
}

} // namespace
