#include "context/GameSlots.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/RecordFile.h"
#include "context/SaveSlotStatus.h"
#include "engine/time/Clock.h"

namespace {

// The few members of a status file that an entry of the list needs; the rest of the file is not read.
// Stands for a record whose presence is all that counts.
struct AnyRecord {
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

DateTime FileTime(const std::filesystem::path& path) {
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return DateTime::MinValue();
    const auto utc = std::chrono::file_clock::to_sys(written);
    const auto now = DateTime::Now();
    const int64_t unixTicks =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(utc.time_since_epoch())
            .count();
    return {eng::Clock::UnixEpochTicks + unixTicks + int64_t{now.OffsetMinutes()} * 60 * DateTime::TicksPerSecond,
            DateTime::Kind::Local, now.OffsetMinutes()};
}

} // namespace

std::shared_ptr<GameSlots> GameSlots::Load() {
    try {
        if (!StorageEngine::FileExists(PREF_FOLDER, PREF_NAME)) return std::make_shared<GameSlots>();
        auto slots = ObjectHelper<GameSlots>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, PREF_NAME));
        return slots ? slots : std::make_shared<GameSlots>();
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading slots: ") + error.what());
    }
    RecordFile<GameSlots>::KeepAsDamaged(PREF_FOLDER, PREF_NAME, &LogSlotsError);
    auto rebuilt = RebuildFromStatusFiles();
    rebuilt->Save();
    return rebuilt;
}

std::shared_ptr<GameSlots> GameSlots::RebuildFromStatusFiles() {
    auto slots = std::make_shared<GameSlots>();
    const std::string prefix = SaveSlotStatus::PREF_NAME_PREFIX;
    const std::string extension = SaveSlotStatus::PREF_NAME_EXTENSION;
    std::vector<std::string> files;
    try {
        files = StorageEngine::ListFiles(PREF_FOLDER);
    } catch (const std::exception& error) {
        LogHelper::LogDebugError(std::string("Error loading slots: ") + error.what());
    }
    for (const auto& file : files) {
        if (file.size() <= prefix.size() + extension.size() || !file.starts_with(prefix) || !file.ends_with(extension))
            continue;
        SaveSlotInfo info;
        info.SlotId = file.substr(prefix.size(), file.size() - prefix.size() - extension.size());
        info.SlotFileName = file;
        info.QuestTitle = "?";
        info.DungeonNumber = 1;
        info.SaveTime = FileTime(StorageEngine::BuildPath(PREF_FOLDER, file));
        try {
            // A status file that cannot be read is still listed, so the player sees it as damaged and can delete it.
            const auto status =
                ObjectHelper<SlotStatusSummary>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, file));
            if (status) {
                if (!status->SlotId.empty()) info.SlotId = status->SlotId;
                info.GameMode = status->GameMode;
                if (status->Quest) {
                    info.QuestFileName = status->Quest->QuestSystemFileName;
                    info.IsDownloadedQuest = status->Quest->IsDownloadedQuest;
                    info.DungeonNumber = status->Quest->LastCompletedDungeonNumber + 1;
                    info.IsPlayingDungeon = status->Quest->PlayingDungeonStatus != nullptr;
                }
            }
        } catch (const std::exception& error) {
            LogHelper::LogDebugError("Error loading slots: " + file + ": " + error.what());
        }
        slots->SavedSlotsInfos.push_back(std::move(info));
    }
    return slots;
}

bool GameSlots::Save() const {
    return RecordFile<GameSlots>::Save(PREF_FOLDER, PREF_NAME, *this, &LogSlotsError, "Error saving slots: ");
}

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

bool GameSlots::StoreSlot(const SaveSlotInfo& info, const SaveSlotStatus& status) {
    if (!status.Save(info)) return false;
    if (SaveSlotInfo* listed = GetSlotById(info.SlotId)) *listed = info;
    else SavedSlotsInfos.push_back(info);
    return Save();
}
