/*
 * Answers questions about a quest from the source it has: the downloaded entry wins, then the
 * quest record, and with neither the answer is empty, 0 or false.
 */
#include "context/QuestSystemQuest.h"

#include "online/DownloadedQuest.h"

std::string QuestSystemQuest::QuestTitle() const {
    if (DownloadedQuest) return DownloadedQuest->QuestTitle;
    return QuestInfo ? QuestInfo->GetCurrentTranslatedData().Title : std::string();
}

int QuestSystemQuest::QuestLevelsCount() const {
    if (DownloadedQuest) return DownloadedQuest->QuestLevelsCount;
    return QuestInfo ? static_cast<int>(QuestInfo->LevelsFileNames.size()) : 0;
}

bool QuestSystemQuest::IsLevelsAutoGen() const {
    if (DownloadedQuest) return DownloadedQuest->IsLevelsAutoGen;
    return QuestInfo && QuestInfo->IsLevelsAutogen;
}

std::string QuestSystemQuest::QuestSupportedCultures() const {
    if (DownloadedQuest) return DownloadedQuest->QuestSupportedCultures;
    std::string cultures;
    if (!QuestInfo) return cultures;
    const auto& items = QuestInfo->TranslatedItems;
    // The comma goes before each item but the first, so "en" and "it" give "en,it".
    for (size_t i = 0; i < items.size(); ++i) cultures += (i == 0 ? "" : ",") + items[i].CultureId;
    return cultures;
}
