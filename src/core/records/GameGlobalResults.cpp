/*
 * Keeps the results over all games in one record file. Load always gives a usable object, and the
 * two updating methods change the object in memory first and then write the whole record,
 * returning whether that worked.
 */
#include "core/records/GameGlobalResults.h"

#include <algorithm>

#include "core/LogHelper.h"
#include "core/storage/RecordFile.h"

std::shared_ptr<GameGlobalResults> GameGlobalResults::Load() {
    auto results =
        RecordFile<GameGlobalResults>::Load(PREF_FOLDER, PREF_NAME, false, &LogHelper::LogDebugError, "Error loading: ");
    // Callers need no null check: a failed load becomes an empty record.
    return results ? results : std::make_shared<GameGlobalResults>();
}

bool GameGlobalResults::Save() const {
    return RecordFile<GameGlobalResults>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogInfo, "Error saving: ");
}

bool GameGlobalResults::SetGameCompleted() {
    HasCompletedGame = true;
    return RecordFile<GameGlobalResults>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogInfo,
                                               "Error storing quest status: ");
}

bool GameGlobalResults::StoreQuestCompletedStatus(const CompletedQuestStatus& status) {
    const bool known = std::any_of(
        CompletedQuestBestStatuses.begin(), CompletedQuestBestStatuses.end(),
        [&](const CompletedQuestStatus& stored) { return stored.QuestSystemFileName == status.QuestSystemFileName; });
    // A quest already stored counts as success, and neither the list nor the file is touched, so a
    // later completion does not replace the first.
    if (known) return true;
    CompletedQuestBestStatuses.push_back(status);
    return RecordFile<GameGlobalResults>::Save(PREF_FOLDER, PREF_NAME, *this, &LogHelper::LogInfo,
                                               "Error storing quest status: ");
}
