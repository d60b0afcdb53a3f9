#pragma once
#include <memory>
#include <string>

#include "core/records/CompletedQuestStatus.h"
#include "core/records/EditorQuestInfo.h"
#include "core/GVConsts.h"

class DownloadedQuest;

// A quest as the quest list offers it: built in (with its quest record) or downloaded (with its store entry).
class QuestSystemQuest {
public:
    std::string FileName;  // built-in quest id, or the downloaded quest's stored file name
    GVConsts::QuestTypes QuestType = GVConsts::QuestTypes::Embedded;
    bool IsDownloaded = false;
    std::shared_ptr<::DownloadedQuest> DownloadedQuest;  // never saved
    std::shared_ptr<EditorQuestInfo> QuestInfo;             // never saved
    bool IsCompleted = false;
    std::shared_ptr<CompletedQuestStatus> CompletedStatus;  // best completed result
    int CompletedCount = 0;
    bool HasLeaderboard = false;

    // Derived from the downloaded entry, or else from the quest record; never saved.
    std::string QuestTitle() const;
    int QuestLevelsCount() const;
    bool IsLevelsAutoGen() const;
    // The quest's language codes joined by "," in list order.
    std::string QuestSupportedCultures() const;

    template <class V>
    void Fields(V& v) {
        v("FileName", FileName);
        v("QuestType", QuestType);
        v("IsDownloaded", IsDownloaded);
        v.NotSaved("DownloadedQuest", DownloadedQuest);
        v.NotSaved("QuestInfo", QuestInfo);
        v("IsCompleted", IsCompleted);
        v("CompletedStatus", CompletedStatus);
        v("CompletedCount", CompletedCount);
        v("HasLeaderboard", HasLeaderboard);
    }

    friend bool operator==(const QuestSystemQuest& a, const QuestSystemQuest& b) { return a.FileName == b.FileName; }
};
