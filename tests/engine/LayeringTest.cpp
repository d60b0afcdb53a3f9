#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

// The source folders are layers: each includes only the folders below it. The engine knows nothing of the game,
// core only the engine, and the game context sits above the board, characters, generator and quest service.
TEST(Layering, EveryFolderIncludesOnlyTheLayersBelowIt) {
    const struct {
        const char* Folder;
        const char* Above;  // folders it must not include
    } layers[] = {
        {"engine", "core|board|characters|generator|online|context|scenes|menus|app"},
        {"core", "board|characters|generator|online|context|scenes|menus|app"},
        {"board", "online|context|scenes|menus|app"},
        {"characters", "online|context|scenes|menus|app"},
        {"generator", "online|context|scenes|menus|app"},
        {"online", "context|scenes|menus|app"},
        {"context", "scenes|menus|app"},
        {"scenes", "menus|app"},
        {"menus", "app"},
    };
    const std::filesystem::path src = std::filesystem::path(DEEPWARD_TEST_DIR) / ".." / ".." / "src";
    for (const auto& layer : layers) {
        const std::filesystem::path folder = src / layer.Folder;
        if (!std::filesystem::is_directory(folder)) continue;  // a layer not built yet
        const std::regex upward(std::string(R"(^\s*#\s*include\s*["<]()") + layer.Above + ")/");
        int files = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (!entry.is_regular_file()) continue;
            ++files;
            std::ifstream in(entry.path());
            std::string line;
            for (int number = 1; std::getline(in, line); ++number)
                EXPECT_FALSE(std::regex_search(line, upward)) << entry.path().string() << ":" << number << ": " << line;
        }
        EXPECT_GT(files, 0) << layer.Folder;
    }
    EXPECT_TRUE(std::filesystem::is_directory(src / "engine"));
    EXPECT_TRUE(std::filesystem::is_directory(src / "core"));
}
