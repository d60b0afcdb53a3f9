#pragma once
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/storage/IZipEngine.h"

// The archive could not be read: damaged, or an entry larger than the cap.
class ZipError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads compressed quests with libzip. Entry names match exactly (case-sensitive) and the first matching entry
// wins. Archives come from the network, so at most MaxEntries entries are looked at and no entry over
// MaxEntryBytes is unpacked.
class ZipEngineDefault : public IZipEngine {
public:
    static constexpr int MaxEntries = 256;
    static constexpr std::size_t MaxEntryBytes = 16 * 1024 * 1024;

    std::shared_ptr<EditorQuestInfo> LoadCompressedQuest(std::istream& stream) override;
    std::shared_ptr<EditorLevelInfo> LoadCompressedLevel(std::istream& stream, int levelNumber) override;

    // The unpacked text of the first entry with exactly that name, or nullopt when there is none.
    static std::optional<std::string> ReadEntry(std::istream& stream, const std::string& entryName);
};
