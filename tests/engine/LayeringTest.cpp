#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

// The engine knows nothing of the game: no file under src/engine includes from a game folder.
TEST(Layering, EngineIncludesNothingFromTheGameFolders) {
    const std::filesystem::path engine = std::filesystem::path(DEEPWARD_TEST_DIR) / ".." / ".." / "src" / "engine";
    ASSERT_TRUE(std::filesystem::is_directory(engine));
    const std::regex gameInclude(R"(^\s*#\s*include\s*["<](core|board|characters|scenes|generator|menus|online|app)/)");
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(engine)) {
        if (!entry.is_regular_file()) continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            EXPECT_FALSE(std::regex_search(line, gameInclude)) << entry.path().string() << ":" << number << ": " << line;
    }
    EXPECT_GT(files, 10);
}
