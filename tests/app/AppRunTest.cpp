#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

// The game program as a script starts it: automatic play and generated levels without --data-dir use a temporary
// data folder and leave nothing of it behind, and a headless run without an end keeps to the clock until it is told
// to stop.
namespace {

const std::string kGame = std::string(DEEPWARD_BINARY_DIR) + "/deepward";

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The data folder a run announced in its output ("... data folder <path>").
std::filesystem::path AnnouncedDataFolder(const std::string& output) {
    const std::string mark = "data folder ";
    const auto at = output.find(mark);
    if (at == std::string::npos) return {};
    const auto end = output.find('\n', at);
    return output.substr(at + mark.size(), end - at - mark.size());
}

struct GameRun {
    int exitCode = -1;
    std::string output;
};

GameRun RunGame(const std::string& arguments) {
    const auto log = std::filesystem::temp_directory_path() / ("deepward-apptest-" + std::to_string(getpid()));
    GameRun run;
    const int status = std::system((kGame + " " + arguments + " >" + log.string() + " 2>&1").c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.output = ReadFile(log);
    std::filesystem::remove(log);
    return run;
}

TEST(AppRun, AutomaticPlayAndGeneratedLevelsLeaveNoTemporaryFolder) {
    for (const char* arguments : {"--autoplay --generated --seed 1", "--autoplay --quest Tutorial --level 1 --seed 3",
                                  "--headless --generated --seed 2 --frames 30"}) {
        const GameRun run = RunGame(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments << "\n" << run.output;
        const auto folder = AnnouncedDataFolder(run.output);
        ASSERT_FALSE(folder.empty()) << arguments << "\n" << run.output;
        EXPECT_FALSE(std::filesystem::exists(folder)) << arguments << " left " << folder;
    }
}

TEST(AppRun, AnEndlessHeadlessRunKeepsToTheClockAndStopsCleanlyWhenAsked) {
    const auto log = std::filesystem::temp_directory_path() / ("deepward-apptest-endless-" + std::to_string(getpid()));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const std::string redirect = kGame + " --headless --generated --seed 1 >" + log.string() + " 2>&1";
        execl("/bin/sh", "sh", "-c", ("exec " + redirect).c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto started = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string output = ReadFile(log);
    std::filesystem::remove(log);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    const auto folder = AnnouncedDataFolder(output);
    ASSERT_FALSE(folder.empty()) << output;
    EXPECT_FALSE(std::filesystem::exists(folder)) << "left " << folder;
    // One step of 1/60 s per 1/60 s of wall time: never more steps than the time allows (an unpaced run makes
    // thousands a second).
    const auto at = output.find("ends after ");
    ASSERT_NE(at, std::string::npos) << output;
    const long frames = std::stol(output.substr(at + 11));
    EXPECT_LE(frames, static_cast<long>(seconds * 60.0) + 2) << output;
}

} // namespace
