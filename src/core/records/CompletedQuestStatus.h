#pragma once
#include <string>
#include <vector>

#include "core/records/CompletedDungeonStatus.h"
#include "core/lang/DateTime.h"
#include "core/GVConsts.h"

// The summary of a finished quest, kept by the global stores.
class CompletedQuestStatus {
public:
    std::string QuestSystemFileName;
    GVConsts::QuestTypes QuestType = GVConsts::QuestTypes::Embedded;
    std::string QuestInfoId;  // the quest's EditorQuestInfo.QuestId
    DateTime CompletedDate;
    std::vector<CompletedDungeonStatus> CompletedDungeons;

    template <class V>
    void Fields(V& v) {
        v("ewsfn", QuestSystemFileName);
        v("ewsqt", QuestType);
        v("ewsqid", QuestInfoId);
        v("ewsdttm", CompletedDate);
        v("ewscdddm", CompletedDungeons);
    }
};
