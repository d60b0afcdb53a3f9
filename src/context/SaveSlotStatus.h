#pragma once
#include <memory>
#include <string>

#include "core/lang/DateTime.h"
#include "context/QuestStatus.h"
#include "core/records/SaveSlotInfo.h"

// One saved game: the status file "gvsvs"/"gvss_" + SlotId + ".gvqs".
class SaveSlotStatus {
public:
    static constexpr const char* PREF_FOLDER = "gvsvs";
    static constexpr const char* PREF_NAME_PREFIX = "gvss_";
    static constexpr const char* PREF_NAME_EXTENSION = ".gvqs";

    SaveSlotStatus();

    bool IsNewSlot = false;  // no entry in the slot list yet; not saved
    DateTime LoadTime;       // start of the current play period; not saved
    std::string SlotId;      // a new unique id
    int GameMode = 0;        // GVConsts::GameModes
    bool IsDownloadedQuest = false;
    std::shared_ptr<::QuestStatus> QuestStatus;

    // Null when there is no quest status (or, for QuestInfo, no quest).
    std::shared_ptr<DungeonStatus> LevelStatus() const;
    std::shared_ptr<EditorLevelInfo> LevelInfo() const;
    std::shared_ptr<EditorQuestInfo> QuestInfo() const;

    // "gvss_" + SlotId + ".gvqs".
    std::string SlotFileName() const { return PREF_NAME_PREFIX + SlotId + PREF_NAME_EXTENSION; }

    // Null when nothing holds the slot's file name; a file that cannot be read, holds null, holds numbers no game
    // can reach, or a folder in its place throws to the caller (the slot shows as damaged).
    static std::shared_ptr<SaveSlotStatus> Load(const SaveSlotInfo& slotInfo);
    // False when the file could not be written (logged as "--> Error saving slot: "; the old file stays).
    bool Save(const SaveSlotInfo& slotInfo) const;
    static void Delete(const SaveSlotInfo& slotInfo);
    void InitAfterLoad();

    template <class V>
    void Fields(V& v) {
        v.NotSaved("IsNewSlot", IsNewSlot);
        v.NotSaved("LoadTime", LoadTime);
        v("sd", SlotId);
        v("gm", GameMode);
        v("idq", IsDownloadedQuest);
        v("ccqq", QuestStatus);
    }
};
