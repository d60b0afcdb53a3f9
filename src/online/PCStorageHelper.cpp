#include "online/PCStorageHelper.h"

#include <stdexcept>

#include "online/PCHelper.h"

std::string PCStorageHelper::BuildQuestFileName(const std::string& questId) {
    if (!PCHelper::IsValidQuestId(questId)) throw std::invalid_argument("quest id not accepted for a file name");
    return std::string(QUEST_FILE_NAME_PREFIX) + FILE_NAME_SEPARATOR + questId + QUEST_FILE_NAME_EXTENSION;
}
