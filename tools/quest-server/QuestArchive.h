#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

// Zip archives of quests as the service delivers them, made in memory.
class QuestArchive {
public:
    using Entry = std::pair<std::string, std::string>;  // name, contents

    // The bytes of a zip archive holding `entries` in order; throws std::runtime_error when libzip fails.
    static std::string Build(const std::vector<Entry>& entries);
    // Every regular file of `folder` but "meta.json", as entries sorted by name.
    static std::vector<Entry> ReadFolder(const std::filesystem::path& folder);
    static std::string EncodeBase64(const std::string& bytes);
};
