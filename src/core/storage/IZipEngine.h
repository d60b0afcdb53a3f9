#pragma once
#include <istream>
#include <memory>

#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"

// A reader of compressed quest files: a zip archive with the quest entry "gvquest.gvs" and one entry per level,
// "level" + number + ".gvl".
class IZipEngine {
public:
    virtual ~IZipEngine() = default;
    // The quest record of the archive, or null when it has no quest entry. Errors go to the caller.
    virtual std::shared_ptr<EditorQuestInfo> LoadCompressedQuest(std::istream& stream) = 0;
    // The level record of that number, or null when the archive has no such entry.
    virtual std::shared_ptr<EditorLevelInfo> LoadCompressedLevel(std::istream& stream, int levelNumber) = 0;
};
