/*
 * Makes loaded quest and dungeon progress usable and turns it into completion records. Quest and
 * dungeon share one repair template; a quest runs its locator first, then repairs its own party,
 * then the dungeon being played.
 */
#include "context/QuestStatus.h"

#include <algorithm>

namespace {

// Repairs the party and stock shared by quest and dungeon statuses. Null entries (a hand-edited or damaged
// file) are dropped rather than crashing the load.
template <class Status>
void RepairPartyAndStock(Status& status) {
    // The erasures must come first, since the loops below dereference each entry unchecked.
    std::erase(status.Heroes, nullptr);
    std::erase(status.Equipments, nullptr);
    if (!status.Stats) status.Stats = std::make_shared<QuestStats>();
    for (auto& hero : status.Heroes) hero->Init();
    for (auto& card : status.Equipments) card->Init();
}

} // namespace

void QuestStatus::InitAfterLoad() {
    if (QuestLocator) QuestLocator(*this);
    RepairPartyAndStock(*this);
    if (PlayingDungeonStatus) PlayingDungeonStatus->InitAfterLoad();
}

void DungeonStatus::InitAfterLoad() { RepairPartyAndStock(*this); }

CompletedDungeonStatus DungeonStatus::ToCompletedStatus() const {
    CompletedDungeonStatus completed;
    completed.LevelNumber = LevelNumber;
    // The level's gold is the result bonus, not the party's whole purse.
    completed.LevelGold = ResultBonusGold;
    completed.SavesCount = SavesCount;
    completed.CompletedDate = DateTime::Now();
    return completed;
}

CompletedQuestStatus QuestStatus::ToCompletedStatus() const {
    CompletedQuestStatus completed;
    completed.QuestSystemFileName = QuestSystemFileName;
    // Without a Quest the saved flag decides: IsDownloadedQuest true gives Downloaded, false gives
    // Embedded.
    completed.QuestType = Quest ? Quest->QuestType
                                : (IsDownloadedQuest ? GVConsts::QuestTypes::Downloaded : GVConsts::QuestTypes::Embedded);
    completed.QuestInfoId = Quest && Quest->QuestInfo ? Quest->QuestInfo->QuestId : std::string();
    completed.CompletedDate = DateTime::Now();
    completed.CompletedDungeons = CompletedDungeonStatuses;
    return completed;
}
