/*
 * Reads, writes and removes the file of one saved game and gives null-tolerant access to the parts
 * of its quest status. A load goes from the presence test through reading and parsing to the check
 * of its numbers. The caller therefore gets a checked slot, null for an absent file, or an
 * exception.
 */
#include "context/SaveSlotStatus.h"

#include "core/LogHelper.h"
#include "core/storage/RecordFile.h"
#include "context/SavedSlotCheck.h"
#include "engine/core/Random.h"

// SlotFileName() is built from this id, so a new slot does not take over the file of an existing
// one.
SaveSlotStatus::SaveSlotStatus() : SlotId(eng::Uuid::NewV4()) {}

std::shared_ptr<DungeonStatus> SaveSlotStatus::LevelStatus() const {
    return QuestStatus ? QuestStatus->PlayingDungeonStatus : nullptr;
}

std::shared_ptr<EditorLevelInfo> SaveSlotStatus::LevelInfo() const {
    return QuestStatus ? QuestStatus->CurrentLevelInfo : nullptr;
}

std::shared_ptr<EditorQuestInfo> SaveSlotStatus::QuestInfo() const {
    return QuestStatus && QuestStatus->Quest ? QuestStatus->Quest->QuestInfo : nullptr;
}

std::shared_ptr<SaveSlotStatus> SaveSlotStatus::Load(const SaveSlotInfo& slotInfo) {
    if (!StorageEngine::FileExists(PREF_FOLDER, slotInfo.SlotFileName)) {
        // Null means "no such save" to the caller, so something else under that name, such as a
        // folder, has to throw instead.
        if (StorageEngine::NameIsTaken(PREF_FOLDER, slotInfo.SlotFileName))
            throw StorageError("the saved slot " + slotInfo.SlotFileName + " is not a file");
        return nullptr;
    }
    auto slot =
        ObjectHelper<SaveSlotStatus>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, slotInfo.SlotFileName));
    // A file that holds null is damaged, not missing: the player may still have the game elsewhere to find.
    if (!slot) throw RecordError("the saved slot " + slotInfo.SlotFileName + " holds no game");
    // Comes after the null test because it takes a reference; it may also lower or raise gold and
    // dice in the slot itself.
    SavedSlotCheck::Check(*slot);
    return slot;
}

bool SaveSlotStatus::Save(const SaveSlotInfo& slotInfo) const {
    return RecordFile<SaveSlotStatus>::Save(PREF_FOLDER, slotInfo.SlotFileName, *this, &LogHelper::LogDebugError,
                                            "--> Error saving slot: ");
}

void SaveSlotStatus::Delete(const SaveSlotInfo& slotInfo) {
    // Deleting a slot that was never written is no error.
    if (StorageEngine::FileExists(PREF_FOLDER, slotInfo.SlotFileName))
        StorageEngine::DeleteFile(PREF_FOLDER, slotInfo.SlotFileName);
}

void SaveSlotStatus::InitAfterLoad() {
    if (QuestStatus) QuestStatus->InitAfterLoad();
}
