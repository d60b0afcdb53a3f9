/*
 * Points eng::DataFolder at a randomly named temporary directory for as long as the object lives.
 */
#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "engine/core/DataFolder.h"

// A fresh, empty data folder for one test, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        std::random_device seed;
        path_ = std::filesystem::temp_directory_path() / ("deepward-core-" + std::to_string(seed()));
        std::filesystem::create_directories(path_);
        eng::DataFolder::SetOverride(path_);
    }
    ~TempDataFolder() {
        eng::DataFolder::ClearOverride();
        // The error_code overload keeps a failed removal from throwing, which inside a destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};
