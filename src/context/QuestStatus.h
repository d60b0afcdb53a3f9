#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/Hero.h"
#include "context/DungeonStatus.h"
#include "core/records/EditorLevelInfo.h"
#include "core/cards/GameCardEquipment.h"
#include "core/records/QuestStats.h"
#include "context/QuestSystemQuest.h"

// The progress of one quest: the party, its stock and gold after the last completed dungeon, the dungeons done
// and the one being played.
class QuestStatus {
public:
    std::string QuestSystemFileName;  // FileName of the quest
    bool IsDownloadedQuest = false;
    int PlayerGold = 0;
    std::vector<CompletedDungeonStatus> CompletedDungeonStatuses;
    int LastCompletedDungeonNumber = 0;  // 0: none
    std::vector<std::shared_ptr<Hero>> Heroes;
    std::vector<std::shared_ptr<GameCardEquipment>> Equipments;
    std::shared_ptr<DungeonStatus> PlayingDungeonStatus;  // null between dungeons
    std::shared_ptr<QuestStats> Stats = std::make_shared<QuestStats>();
    std::shared_ptr<QuestSystemQuest> Quest;            // found again after loading; not saved
    std::shared_ptr<EditorLevelInfo> CurrentLevelInfo;  // next or current dungeon; not saved

    // Finds Quest and CurrentLevelInfo for a loaded status (built-in quests from the resources, downloaded ones
    // from the quest store); set by the game context. Without it both stay null.
    static inline std::function<void(QuestStatus&)> QuestLocator;

    int GetNextDungeonNumber() const { return LastCompletedDungeonNumber + 1; }
    // Repairs after loading or creation: finds the quest, creates missing statistics, initialises each hero and
    // each card, then the dungeon being played.
    void InitAfterLoad();
    // The summary of this quest and its quest record, completed now.
    CompletedQuestStatus ToCompletedStatus() const;

    template <class V>
    void Fields(V& v) {
        v("qqsfn", QuestSystemFileName);
        v("qioq", IsDownloadedQuest);
        v("qppg", PlayerGold);
        v("qccds", CompletedDungeonStatuses);
        v("qcld", LastCompletedDungeonNumber);
        v("qhs", Heroes);
        v("qees", Equipments);
        v("qpddss", PlayingDungeonStatus);
        v("qstts", Stats);
        v.NotSaved("Quest", Quest);
        v.NotSaved("CurrentLevelInfo", CurrentLevelInfo);
    }
};
