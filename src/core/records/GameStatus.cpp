/*
 * Keeps the list of completed quests in a record file. Load gives an empty list when nothing could
 * be read, and StoreQuestCompletedStatus adds a quest and writes the file in one step.
 */
#include "core/records/GameStatus.h"

#include <algorithm>

#include "core/LogHelper.h"
#include "core/storage/RecordFile.h"

std::shared_ptr<GameStatus> GameStatus::Load() {
    auto status = RecordFile<GameStatus>::Load(PREF_FOLDER, PREF_NAME, false, &LogHelper::LogDebugError, "Error loading: ");
    return status ? status : std::make_shared<GameStatus>();
}

bool GameStatus::Save() const {
    return RecordFile<GameStatus>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogDebugError, "Error saving: ");
}

bool GameStatus::StoreQuestCompletedStatus(const CompletedQuestStatus& status) {
    const bool known = std::any_of(
        CompletedQuestStatuses.begin(), CompletedQuestStatuses.end(),
        [&](const CompletedQuestStatus& stored) { return stored.QuestSystemFileName == status.QuestSystemFileName; });
    // A quest already listed counts as success: its first entry stays unchanged and nothing is
    // written.
    if (known) return true;
    CompletedQuestStatuses.push_back(status);
    return Save();
}
