#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/SaveSlotInfo.h"

class SaveSlotStatus;

// The slot list, file "gvsvs"/"gvsixs". A damaged list is kept as "gvsixs.damaged" and rebuilt from the status
// files "gvss_*.gvqs", so no saved game disappears with it.
class GameSlots {
public:
    static constexpr const char* PREF_FOLDER = "gvsvs";
    static constexpr const char* PREF_NAME = "gvsixs";

    std::vector<SaveSlotInfo> SavedSlotsInfos;

    // An empty list when the file is missing or holds null; a rebuilt one when it cannot be read.
    static std::shared_ptr<GameSlots> Load();
    // False when the file could not be written (logged as "Error saving slots: "; the old file stays).
    bool Save() const;
    // The entry with that id, or null.
    SaveSlotInfo* GetSlotById(const std::string& slotId);
    // Removes the entry, saves the list (also when nothing was removed), then deletes the removed slot's
    // status file; errors of the deletion are ignored.
    void DeleteSlotById(const std::string& slotId);
    // Saves a game: the status file first, then the list with the entry added or refreshed, so a listed slot
    // always has its status file. False when either write failed (logged).
    bool StoreSlot(const SaveSlotInfo& info, const SaveSlotStatus& status);

    template <class V>
    void Fields(V& v) {
        v("sgxss", SavedSlotsInfos);
    }

private:
    // One entry per status file in the folder, from what the status file holds.
    static std::shared_ptr<GameSlots> RebuildFromStatusFiles();
};
