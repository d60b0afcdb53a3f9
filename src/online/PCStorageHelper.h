#pragma once
#include <string>

// The older store of downloaded quests; only its file-name rule is still in use.
class PCStorageHelper {
public:
    static constexpr const char* QUEST_FILE_NAME_PREFIX = "DL";
    static constexpr const char* FILE_NAME_SEPARATOR = "_";
    static constexpr const char* QUEST_FILE_NAME_EXTENSION = ".gvs";

    // "DL_" + questId + ".gvs". The id becomes part of a file name, so one outside [A-Za-z0-9_-]{1,64} is refused
    // with std::invalid_argument.
    static std::string BuildQuestFileName(const std::string& questId);
};
