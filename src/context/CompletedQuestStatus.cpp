/*
 * Takes a snapshot of a completed quest that still works when the quest itself was not found: the
 * type then follows from IsDownloadedQuest, and the id stays empty.
 */
#include "context/CompletedQuestStatus.h"

#include "context/QuestStatus.h"

CompletedQuestStatus::CompletedQuestStatus(const QuestStatus& status)
    : QuestSystemFileName(status.QuestSystemFileName),
      QuestType(status.Quest ? status.Quest->QuestType
                             : (status.IsDownloadedQuest ? GVConsts::QuestTypes::Downloaded
                                                         : GVConsts::QuestTypes::Embedded)),
      QuestInfoId(status.Quest && status.Quest->QuestInfo ? status.Quest->QuestInfo->QuestId : std::string()),
      CompletedDate(DateTime::Now()),
      CompletedDungeons(status.CompletedDungeonStatuses) {}
