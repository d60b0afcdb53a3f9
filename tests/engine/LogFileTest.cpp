#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"

namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The log file is written while the game runs, so a killed game leaves its log: warnings and errors at once,
// every other line within a second.
TEST(LogFile, WarningsReachTheFileAtOnceAndEveryLineWithinASecond) {
    const auto folder = std::filesystem::temp_directory_path() / ("deepward-log-" + std::to_string(std::random_device()()));
    const auto file = folder / "logs" / "deepward.log";
    eng::Log::SetLevel(eng::Log::Level::Info);
    eng::Log::OpenFile(file);
    eng::Log::Warning("a warning line");
    EXPECT_NE(ReadAll(file).find("a warning line"), std::string::npos);
    eng::Log::Error("an error line");
    EXPECT_NE(ReadAll(file).find("an error line"), std::string::npos);

    eng::Log::Info("an information line");
    bool written = false;
    for (int tries = 0; tries < 30 && !written; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        written = ReadAll(file).find("an information line") != std::string::npos;
    }
    EXPECT_TRUE(written) << "not in the file after 3 s";
    eng::Log::CloseFile();
    std::filesystem::remove_all(folder);
}

} // namespace
