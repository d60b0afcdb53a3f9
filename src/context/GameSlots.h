#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/records/SaveSlotInfo.h"

class SaveSlotStatus;

// The slot list, file "gvsvs"/"gvsixs". A list that is not readable (damaged, null, a folder) is rebuilt from the
// status files "gvss_*.gvqs", a damaged one kept as "gvsixs.damaged" first, and a status file that the list lacks
// (a kill between the two writes of a save) is listed again, so no saved game disappears.
class GameSlots {
public:
    static constexpr const char* PREF_FOLDER = "gvsvs";
    static constexpr const char* PREF_NAME = "gvsixs";

    std::vector<SaveSlotInfo> SavedSlotsInfos;

    // The list with every status file of the folder in it; written back when it had to be mended.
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
    // Drops entries without a file name and adds one for each status file not listed; true when it changed any.
    bool ListStrayStatusFiles();
};
