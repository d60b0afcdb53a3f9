/*
 * Builds a store entry from a list entry, resetting the client-side members and deriving the file
 * name from the id.
 */
#include "online/DownloadedQuest.h"

#include "online/PCStorageHelper.h"

DownloadedQuest::DownloadedQuest(const ListLevelsSingleResult& result) : ListLevelsSingleResult(result) {
    // Client-side members keep their defaults.
    IsDownloaded = false;
    IsNewVersion = false;
    DownloadDate = DateTime::MinValue();
    QuestFileName = PCStorageHelper::BuildQuestFileName(QuestId);
}
