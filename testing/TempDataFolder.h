#pragma once
#include <filesystem>
#include <string>

// A fresh, empty data folder for one test or bench run, removed with everything in it afterwards.
class TempDataFolder {
public:
    // The folder is made under the system's temporary folder, its name `prefix` and a random number.
    explicit TempDataFolder(const std::string& prefix = "deepward-test-");
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
