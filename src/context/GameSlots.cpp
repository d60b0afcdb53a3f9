/*
 * Keeps the list of saved games in step with the status files that hold the games themselves.
 * Loading reads the list, or starts an empty one, then scans the folder and adds an entry for each
 * status file the list does not name. Those entries are built from a small summary of the file,
 * with defaults where it gives nothing. Storing a game writes its status file before the list, so
 * an interruption between the two leaves a file that the next load can pick up.
 */
#include "context/GameSlots.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <optional>

#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/RecordFile.h"
#include "context/SaveSlotStatus.h"
#include "engine/time/Clock.h"

namespace {

// The few members of a status file that an entry of the list needs; the rest of the file is not read.
// Stands for a record whose presence is all that counts.
struct AnyRecord {
    // Binds no key: callers look at whether the pointer to this record is null, not at its
    // content.
    template <class V>
    void Fields(V&) {}
};

struct QuestStatusSummary {
    std::string QuestSystemFileName;
    bool IsDownloadedQuest = false;
    int LastCompletedDungeonNumber = 0;
    std::shared_ptr<AnyRecord> PlayingDungeonStatus;

    template <class V>
    void Fields(V& v) {
        v("qqsfn", QuestSystemFileName);
        v("qioq", IsDownloadedQuest);
        v("qcld", LastCompletedDungeonNumber);
        v("qpddss", PlayingDungeonStatus);
    }
};

struct SlotStatusSummary {
    std::string SlotId;
    int GameMode = 0;
    std::shared_ptr<QuestStatusSummary> Quest;

    template <class V>
    void Fields(V& v) {
        v("sd", SlotId);
        v("gm", GameMode);
        v("ccqq", Quest);
    }
};

void LogSlotsError(const std::string& message) { LogHelper::LogDebugError(message); }

// Gives the last write time as local time, or MinValue when it cannot be read, so a listing never
// fails over a date. The system clock's time since 1970 is counted in 100 ns ticks, then moved to
// the DateTime epoch and by the current local offset.
DateTime FileTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return DateTime::MinValue();
    const auto utc = std::chrono::file_clock::to_sys(written);
    const auto now = DateTime::Now();
    const int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(utc.time_since_epoch())
            .count();
    // The offset is widened to 64 bits first: 120 minutes is 72,000,000,000 ticks, too many for a
    // 32-bit int.
    return {eng::Clock::UnixEpochTicks + unixTicks + int64_t{now.OffsetMinutes()} * 60 * DateTime::TicksPerSecond,
            DateTime::Kind::Local, now.OffsetMinutes()};
}

// The strict size test demands at least one character between prefix and extension, which
// EntryFromStatusFile cuts out as the slot id.
bool IsStatusFileName(const std::string& file) {
    const std::string prefix = SaveSlotStatus::PREF_NAME_PREFIX;
    const std::string extension = SaveSlotStatus::PREF_NAME_EXTENSION;
    return file.size() > prefix.size() + extension.size() && file.starts_with(prefix) && file.ends_with(extension);
}

// The entry of a status file that the list lacks, from what the status file holds. A status file that cannot be
// read is still listed, so the player sees it as damaged and can delete it.
SaveSlotInfo EntryFromStatusFile(const std::string& file) {
    const std::string prefix = SaveSlotStatus::PREF_NAME_PREFIX;
    const std::string extension = SaveSlotStatus::PREF_NAME_EXTENSION;
    SaveSlotInfo info;
    // Provisional id from the file name; an id stored inside the file replaces it below. These
    // defaults are set before the read, so they survive a failure.
    info.SlotId = file.substr(prefix.size(), file.size() - prefix.size() - extension.size());
    info.SlotFileName = file;
    info.QuestTitle = "?";
    info.DungeonNumber = 1;
    info.SaveTime = FileTime(StorageEngine::BuildPath(GameSlots::PREF_FOLDER, file));
    try {
        const auto status =
            ObjectHelper<SlotStatusSummary>::JSonDeserialize(StorageEngine::ReadFile(GameSlots::PREF_FOLDER, file));
        if (!status) return info;
        if (!status->SlotId.empty()) info.SlotId = status->SlotId;
        info.GameMode = status->GameMode;
        if (status->Quest) {
            info.QuestFileName = status->Quest->QuestSystemFileName;
            info.IsDownloadedQuest = status->Quest->IsDownloadedQuest;
            // A number that cannot be a dungeon's is left at 1; loading the slot refuses it with its error.
            const int last = status->Quest->LastCompletedDungeonNumber;
            // The entry shows the dungeon after the last completed one: 0 gives 1, 3 gives 4. The
            // largest int is excluded because adding 1 would overflow.
            if (last >= 0 && last < std::numeric_limits<int>::max()) info.DungeonNumber = last + 1;
            info.IsPlayingDungeon = status->Quest->PlayingDungeonStatus != nullptr;
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebugError("Error loading slots: " + file + ": " + error.what());
    }
    return info;
}

} // namespace

// Never returns null. A missing list simply starts empty, while an unreadable one is also rebuilt
// from the status files.
std::shared_ptr<GameSlots> GameSlots::Load() {
    std::shared_ptr<GameSlots> slots;
    bool changed = false;
    try {
        if (StorageEngine::FileExists(PREF_FOLDER, PREF_NAME)) {
            slots = ObjectHelper<GameSlots>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, PREF_NAME));
        } else if (StorageEngine::NameIsTaken(PREF_FOLDER, PREF_NAME)) {
            throw StorageError("the slot list is not a file");
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading slots: ") + error.what());
        // Must come before the Save below, which writes the new list under the same name.
        RecordFile<GameSlots>::KeepAsDamaged(PREF_FOLDER, PREF_NAME, &LogSlotsError);
        changed = true;
    }
    if (!slots) slots = std::make_shared<GameSlots>();
    // The scan has to run even when changed is already true; a short-circuiting || would skip it
    // after a damaged list.
    changed |= slots->ListStrayStatusFiles();
    if (changed) slots->Save();
    return slots;
}

// Returns whether the list was altered and leaves saving to the caller. Files are matched by name,
// not by slot id. If the folder cannot be listed, entries without a file name are still dropped.
bool GameSlots::ListStrayStatusFiles() {
    // An entry without a file name (a null in the list) can never load; its status file is listed again below.
    const auto before = SavedSlotsInfos.size();
    std::erase_if(SavedSlotsInfos, [](const SaveSlotInfo& info) { return info.SlotFileName.empty(); });
    bool changed = SavedSlotsInfos.size() != before;
    std::vector<std::string> files;
    try {
        files = StorageEngine::ListFiles(PREF_FOLDER);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading slots: ") + error.what());
    }
    for (const auto& file : files) {
        if (!IsStatusFileName(file)) continue;
        const bool listed = std::any_of(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                                        [&](const SaveSlotInfo& info) { return info.SlotFileName == file; });
        if (listed) continue;
        LogHelper::LogInfo("Saved game " + file + " was missing from the slot list: listed again");
        SavedSlotsInfos.push_back(EntryFromStatusFile(file));
        changed = true;
    }
    return changed;
}

bool GameSlots::Save() const {
    return RecordFile<GameSlots>::Save(PREF_FOLDER, PREF_NAME, *this, &LogSlotsError, "Error saving slots: ");
}

// The pointer goes into the vector, so adding or erasing entries can invalidate it; use it at
// once.
SaveSlotInfo* GameSlots::GetSlotById(const std::string& slotId) {
    const auto found = std::find_if(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                                    [&](const SaveSlotInfo& info) { return info.SlotId == slotId; });
    return found == SavedSlotsInfos.end() ? nullptr : &*found;
}

void GameSlots::DeleteSlotById(const std::string& slotId) {
    const auto found = std::find_if(SavedSlotsInfos.begin(), SavedSlotsInfos.end(),
                                    [&](const SaveSlotInfo& info) { return info.SlotId == slotId; });
    std::optional<SaveSlotInfo> removed;
    if (found != SavedSlotsInfos.end()) {
        // Copied because erase invalidates the iterator and the entry is still needed to delete
        // its status file.
        removed = *found;
        SavedSlotsInfos.erase(found);
    }
    Save();
    if (!removed) return;
    try {
        SaveSlotStatus::Delete(*removed);
    } catch (const std::exception&) {
        // A status file that cannot be deleted only takes space; the slot is gone from the list.
    }
}

// A failed status write leaves the list untouched. If the list write fails instead, the result is
// also false, but the entry in memory is already updated.
bool GameSlots::StoreSlot(const SaveSlotInfo& info, const SaveSlotStatus& status) {
    if (!status.Save(info)) return false;
    // A known id is overwritten in place and keeps its position; a new one goes to the end.
    if (SaveSlotInfo* listed = GetSlotById(info.SlotId)) *listed = info;
    else SavedSlotsInfos.push_back(info);
    return Save();
}
