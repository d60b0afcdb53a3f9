#include "online/DownloadedQuest.h"

#include "context/QuestSystemQuest.h"
#include "online/PCStorageHelper.h"

DownloadedQuest::DownloadedQuest(const ListLevelsSingleResult& result) : ListLevelsSingleResult(result) {
    // Client-side members keep their defaults.
    IsDownloaded = false;
    IsNewVersion = false;
    DownloadDate = DateTime::MinValue();
    QuestFileName = PCStorageHelper::BuildQuestFileName(QuestId);
}

std::shared_ptr<QuestSystemQuest> DownloadedQuest::ToQuestSystem() {
    auto quest = std::make_shared<QuestSystemQuest>();
    quest->FileName = QuestFileName;
    quest->QuestType = GVConsts::QuestTypes::Downloaded;
    quest->IsDownloaded = true;
    auto self = weak_from_this().lock();
    quest->DownloadedQuest = self ? self : std::make_shared<DownloadedQuest>(*this);
    return quest;
}
