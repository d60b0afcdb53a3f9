/*
 * Answers questions about a quest from one of two sources: the downloaded entry, when its type is
 * compiled in and the pointer is set, otherwise the built-in quest information. With neither
 * present the answers are an empty text, zero or false, so callers need no null check.
 */
#include "core/QuestSystemQuest.h"

// The downloaded-quest entry comes with the online quest store; until it is built every quest reads as built in.
#if __has_include("online/DownloadedQuest.h")
#include "online/DownloadedQuest.h"
#define DEEPWARD_HAS_DOWNLOADED_QUEST 1
#endif

std::string QuestSystemQuest::QuestTitle() const {
#ifdef DEEPWARD_HAS_DOWNLOADED_QUEST
    if (DownloadedQuest) return DownloadedQuest->QuestTitle;
#endif
    return QuestInfo ? QuestInfo->GetCurrentTranslatedData().Title : std::string();
}

int QuestSystemQuest::QuestLevelsCount() const {
#ifdef DEEPWARD_HAS_DOWNLOADED_QUEST
    if (DownloadedQuest) return DownloadedQuest->QuestLevelsCount;
#endif
    return QuestInfo ? static_cast<int>(QuestInfo->LevelsFileNames.size()) : 0;
}

bool QuestSystemQuest::IsLevelsAutoGen() const {
#ifdef DEEPWARD_HAS_DOWNLOADED_QUEST
    if (DownloadedQuest) return DownloadedQuest->IsLevelsAutoGen;
#endif
    return QuestInfo && QuestInfo->IsLevelsAutogen;
}

std::string QuestSystemQuest::QuestSupportedCultures() const {
#ifdef DEEPWARD_HAS_DOWNLOADED_QUEST
    if (DownloadedQuest) return DownloadedQuest->QuestSupportedCultures;
#endif
    std::string cultures;
    if (!QuestInfo) return cultures;
    const auto& items = QuestInfo->TranslatedItems;
    // The comma goes before each id except the first, so the ids "en" and "de" give "en,de"
    // without spaces.
    for (size_t i = 0; i < items.size(); ++i) cultures += (i == 0 ? "" : ",") + items[i].CultureId;
    return cultures;
}
