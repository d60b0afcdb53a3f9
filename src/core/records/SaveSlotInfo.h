#pragma once
#include <cstdint>
#include <string>

#include "core/lang/DateTime.h"

// One entry of the slot list, as the saved-games scene shows it.
class SaveSlotInfo {
public:
    std::string SlotId;         // equal to the status file's SlotId
    std::string QuestTitle;     // at the last save; "?" when there was none
    std::string LevelTitle;     // current level at the last save; empty when none
    int DungeonNumber = 0;      // next or current dungeon (last completed + 1)
    int TotalDungeons = 0;
    std::string SlotFileName;   // "gvss_" + SlotId + ".gvqs"
    std::string QuestFileName;  // QuestSystemQuest.FileName of the quest
    bool IsDownloadedQuest = false;
    bool IsPlayingDungeon = false;
    int GameMode = 0;           // GVConsts::GameModes
    DateTime SaveTime;          // local time of the last save
    int64_t TotalPlayTimeTicks = 0;  // 100-ns ticks

    template <class V>
    void Fields(V& v) {
        v("ssid", SlotId);
        v("ssqtt", QuestTitle);
        v("ssltt", LevelTitle);
        v("xdnn", DungeonNumber);
        v("xdnt", TotalDungeons);
        v("ssfn", SlotFileName);
        v("ssoid", QuestFileName);
        v("ssisdx", IsDownloadedQuest);
        v("ssipd", IsPlayingDungeon);
        v("ssfgm", GameMode);
        v("ssst", SaveTime);
        v("sstptt", TotalPlayTimeTicks);
    }
};
