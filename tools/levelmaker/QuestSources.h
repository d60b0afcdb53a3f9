#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"

// The built-in quests' records (and the local quest server's shared quests) made from their sources: a folder per quest holding "quest.txt" and
// "level1.txt", "level2.txt"... (README.md describes the format). Ids are derived from the quest's and the
// level's names, so making the records again gives the same files.
class QuestSources {
public:
    struct Quest {
        std::shared_ptr<EditorQuestInfo> Info;
        std::vector<std::shared_ptr<EditorLevelInfo>> Levels;
    };

    // Reads one quest folder; throws SourceError on a fault in a source, and on a level map the game could not
    // play (the same checks as a generated level: one exit, four starts, the exit reachable from each).
    static Quest Read(const std::filesystem::path& folder);
    // The quest folders under the sources folder, by name.
    static std::vector<std::filesystem::path> Folders(const std::filesystem::path& sources);

    // How the record files are named: a built-in quest's resources ("quest.json", "level1.json"...) or the
    // entries of a shared quest's archive as the quest service delivers it ("gvquest.gvs", "level1.gvl"...).
    enum class Naming { BuiltIn, Archive };
    // The record files of a quest as the game reads them, by file name.
    static std::vector<std::pair<std::string, std::string>> RecordFiles(const Quest& quest,
                                                                        Naming naming = Naming::BuiltIn);

    // A name-based id in the text form of a unique id (version 5 of the scheme, over our own namespace).
    static std::string NameId(const std::string& name);

private:
    static std::shared_ptr<EditorLevelInfo> ReadLevel(const std::filesystem::path& file, const std::string& questName,
                                                      int number);
};
