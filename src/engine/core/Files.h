#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Whole-file reads and atomic writes for the engine's own small state files.
class Files {
public:
    // The whole file, or nullopt when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
    // Writes a temporary file next to `file`, flushes it to disk and renames it over `file`, so a crash never
    // leaves half a file. On failure the old file stays as it was and `error` (when given) says why.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view content, std::string* error = nullptr);

    // A JSON object from a file; an empty object when missing, and when unreadable (logged, the file kept as
    // "<file>.damaged").
    static nlohmann::json ReadJsonObject(const std::filesystem::path& file);
    // Writes a JSON value atomically; false (logged) on failure.
    static bool WriteJson(const std::filesystem::path& file, const nlohmann::json& value);
};

} // namespace eng
