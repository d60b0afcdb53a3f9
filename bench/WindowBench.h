#pragma once
// What the window benches share: a throw-away data folder and a virtual display when there is none.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/DataFolder.h"

namespace bench {

// A fresh data folder for the bench's save slots, removed with everything in it at the end.
class BenchDataFolder {
public:
    explicit BenchDataFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_);
        eng::DataFolder::SetOverride(path_);
    }
    ~BenchDataFolder() {
        eng::DataFolder::ClearOverride();
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    BenchDataFolder(const BenchDataFolder&) = delete;
    BenchDataFolder& operator=(const BenchDataFolder&) = delete;

private:
    std::filesystem::path path_;
};

// Starts this program again on a virtual display when there is none.
inline void EnsureDisplay(int argc, char** argv) {
    const char* display = std::getenv("DISPLAY");
    if ((display && *display) || std::system("command -v xvfb-run >/dev/null 2>&1") != 0) return;
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<char*> args = {const_cast<char*>("xvfb-run"), const_cast<char*>("-a"), const_cast<char*>("-s"),
                               const_cast<char*>("-screen 0 1280x720x24"), const_cast<char*>(self.c_str())};
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    args.push_back(nullptr);
    execvp("xvfb-run", args.data());
}

} // namespace bench
