/*
 * Drives the built game through a shell and judges it from outside, by wait status, printed text
 * and files left behind. Each test hands its fixture's home folder to the runner, which points the
 * game's data and temporary folders into it, reads the output to its end and then collects the
 * status. The fixture removes the home afterwards, so a test does not see the files of the one
 * before.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "window/Xvfb.h"

// The game's command line as a player uses it: where it starts and which data folder it plays in.
namespace {

namespace fs = std::filesystem;

struct GameRun {
    // A wait status as pclose returns it: 0 for a clean exit, 256 for exit code 1. It stays -1
    // when the pipe cannot be opened, so a check for 0 fails then too.
    int exitCode = -1;
    std::string output;
};

// Runs the game headless with a home of its own: XDG_DATA_HOME and TMPDIR inside `home`.
GameRun Deepward(const fs::path& home, const std::string& arguments) {
    fs::create_directories(home / "data");
    fs::create_directories(home / "tmp");
    const std::string line = "XDG_DATA_HOME=" + xvfb::Quote((home / "data").string()) +
                             " TMPDIR=" + xvfb::Quote((home / "tmp").string()) + " " +
                             xvfb::Quote(std::string(DEEPWARD_BINARY_DIR) + "/deepward") + " --headless " + arguments +
                             " 2>&1";
    GameRun run;
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return run;
    char chunk[512];
    while (size_t n = fread(chunk, 1, sizeof chunk, pipe)) run.output.append(chunk, n);
    run.exitCode = pclose(pipe);
    return run;
}

// Asks for the directory first because is_empty throws on a missing path; a folder that is gone
// gives false.
bool IsEmptyFolder(const fs::path& folder) { return fs::is_directory(folder) && fs::is_empty(folder); }

struct CommandLine : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's folder.
    fs::path home = fs::temp_directory_path() / ("deepward-cli-" + std::to_string(getpid()));
    void TearDown() override { fs::remove_all(home); }
};

TEST_F(CommandLine, WithoutArgumentsTheGameStartsInTheMainMenuOfThePlayersFolder) {
    const GameRun run = Deepward(home, "--frames 120");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Start scene MainMenuScene"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Main menu"), std::string::npos) << run.output;
    EXPECT_TRUE(fs::exists(home / "data" / "deepward" / "logs" / "deepward.log"));
    EXPECT_TRUE(IsEmptyFolder(home / "tmp"));
}

TEST_F(CommandLine, AQuestLevelStartedDirectlyIsSavedInThePlayersFolder) {
    const GameRun run = Deepward(home, "--quest Tutorial --level 1 --frames 30");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(fs::exists(home / "data" / "deepward" / "gvsvs" / "gvsixs")) << run.output;
    EXPECT_TRUE(IsEmptyFolder(home / "tmp"));
}

TEST_F(CommandLine, SceneOpensAMenuSceneDirectly) {
    const GameRun run = Deepward(home, "--scene InfoScene --frames 10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Start scene InfoScene"), std::string::npos) << run.output;
    EXPECT_NE(Deepward(home, "--scene NoSuchScene --frames 10").exitCode, 0);
}

} // namespace
