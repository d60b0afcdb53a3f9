#pragma once
#include <filesystem>

namespace eng {

// The persistent data folder: $XDG_DATA_HOME/deepward, else ~/.local/share/deepward, unless overridden
// (--data-dir, tests). Created on first use.
class DataFolder {
public:
    static std::filesystem::path Root();
    static void SetOverride(const std::filesystem::path& folder);
    static void ClearOverride();
    // The default location, ignoring any override.
    static std::filesystem::path DefaultRoot();
};

} // namespace eng
