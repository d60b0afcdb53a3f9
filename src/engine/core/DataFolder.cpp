/*
 * Chooses the game's data folder: Root takes the override when one is set, else a default worked
 * out from the environment, and tries to create it on each call.
 */
#include "engine/core/DataFolder.h"

#include <cstdlib>
#include <optional>

namespace eng {
namespace {
constexpr const char* kGameFolder = "deepward";
std::optional<std::filesystem::path>& Override() {
    static std::optional<std::filesystem::path> value;
    return value;
}
} // namespace

std::filesystem::path DataFolder::DefaultRoot() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / kGameFolder;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / kGameFolder;
    return std::filesystem::temp_directory_path() / kGameFolder;
}

std::filesystem::path DataFolder::Root() {
    std::filesystem::path root = Override() ? *Override() : DefaultRoot();
    std::error_code ignored;
    // The error_code overload does not throw on failure, so the path is returned even when the
    // folder could not be made.
    std::filesystem::create_directories(root, ignored);
    return root;
}

void DataFolder::SetOverride(const std::filesystem::path& folder) { Override() = folder; }
void DataFolder::ClearOverride() { Override().reset(); }

} // namespace eng
