/*
 * Points eng::DataFolder at a new folder for this object's lifetime; the override is shared, so
 * lifetimes must not overlap.
 */
#include "TempDataFolder.h"

#include <random>

#include "engine/core/DataFolder.h"

TempDataFolder::TempDataFolder(const std::string& prefix) {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / (prefix + std::to_string(seed()));
    std::filesystem::create_directories(path_);
    eng::DataFolder::SetOverride(path_);
}

TempDataFolder::~TempDataFolder() {
    eng::DataFolder::ClearOverride();
    // With an error_code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}
