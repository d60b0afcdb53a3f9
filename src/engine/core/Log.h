#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace eng {

// The engine's logging: console plus, once a data folder is known, a log file in it.
class Log {
public:
    enum class Level { Debug, Info, Warning, Error };

    // Adds the log file (rotated at 2 MiB, three kept); safe to call again with another folder.
    // Warnings and errors are flushed to it at once, everything else at least once a second.
    static void OpenFile(const std::filesystem::path& file);
    // Back to the console alone (before the log's folder goes).
    static void CloseFile();
    static void SetLevel(Level level);
    // Turns the console output off or on again; the log file and the listener still get every message (fuzzing
    // runs thousands of inputs a second).
    static void SetConsole(bool on);
    // Also hands every line at or above the level to `listener` (tests watch warnings this way); nullptr ends it.
    static void SetListener(std::function<void(Level, const std::string&)> listener);

    static void Debug(const std::string& text);
    static void Info(const std::string& text);
    static void Warning(const std::string& text);
    static void Error(const std::string& text);
};

} // namespace eng
