/*
 * Holds the device and player identity that requests are built from, and keeps the list of
 * downloaded quests in step with their files. Identity values are filled on first need through
 * EnsureInit. LoadAll has to run before the first save or delete, because those write back the
 * whole list held in memory. A quest's file name follows from its id, and this is checked on load,
 * save and delete. The list is kept newest first.
 */
#include "online/PCContext.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "core/storage/JsonVisitor.h"
#include "core/LogHelper.h"
#include "core/storage/PlatformContext.h"
#include "core/storage/StorageEngine.h"
#include "engine/platform/DeviceInfo.h"
#include "online/PCHelper.h"
#include "online/PCStorageHelper.h"

namespace {

std::function<std::string()>& DeviceIdSource() {
    static std::function<std::string()> source = [] { return eng::DeviceInfo::DeviceId(); };  // see SetDeviceIdSource
    return source;
}

} // namespace

void PCContext::Init() {
    DeviceId = DeviceIdSource()();
    AppVersionNumber = APP_VERSION_NUMBER;
    OsVersion = eng::DeviceInfo::SystemName();
}

void PCContext::EnsureInit() {
    // An empty DeviceId marks the context as not initialised, so a source that returns an empty id
    // is asked again on the next call.
    if (DeviceId.empty()) Init();
}

// Expired means that no player id is held. Init does not touch PlayerId, so filling in the device
// values cannot change the answer.
bool PCContext::IsExpired() {
    EnsureInit();
    return PlayerId.empty();
}

std::string PCContext::GetPropertiesString() {
    EnsureInit();
    // The device id appears as "***", which shows that one is present without revealing it.
    return "DeviceID=" + std::string(DeviceId.empty() ? "" : "***") + ",AppVersion=" +
           std::to_string(AppVersionNumber) + ",OsVersion=" + OsVersion;
}

void PCContext::SetDeviceIdSource(std::function<std::string()> source) {
    // Calling an empty std::function throws std::bad_function_call, so an empty source selects the
    // default one instead.
    if (!source) source = [] { return eng::DeviceInfo::DeviceId(); };
    DeviceIdSource() = std::move(source);
    // Makes the next EnsureInit ask the new source; otherwise the old id would stay in use.
    DeviceId.clear();
}

// ---- the downloaded-quest store ---------------------------------------------------------------------------------

namespace {

// The moment of a date, whatever zone it was taken in.
int64_t UtcTicks(const DateTime& date) {
    // 14:00 taken at an offset of 120 minutes becomes 12:00, so it counts as older than 13:00
    // taken at offset 0. The cast keeps the product in 64 bits.
    return date.Ticks() - static_cast<int64_t>(date.OffsetMinutes()) * 60 * DateTime::TicksPerSecond;
}

void SortByDownloadDate(std::vector<std::shared_ptr<DownloadedQuest>>& quests) {
    // The newest comes first, and entries of the same moment keep their order.
    std::stable_sort(quests.begin(), quests.end(), [](const auto& a, const auto& b) {
        return UtcTicks(a->DownloadDate) > UtcTicks(b->DownloadDate);
    });
}

void RemoveQuest(std::vector<std::shared_ptr<DownloadedQuest>>& quests, const DownloadedQuest& quest) {
    // Equality is by quest id, so this also removes an older download of the same quest whose
    // other members differ.
    std::erase_if(quests, [&](const auto& entry) { return entry->Equals(quest); });
}

// The store names files only after valid ids, so a name read from disk is used only when it is that name.
bool HasOwnFileName(const DownloadedQuest& quest) {
    return PCHelper::IsValidQuestId(quest.QuestId) &&
           quest.QuestFileName == PCStorageHelper::BuildQuestFileName(quest.QuestId);
}

std::unique_ptr<std::istream> OpenStoredFile(const std::string& fileName) {
    return StorageEngine::OpenStream(PCContext::DLS_FOLDER, fileName);
}

} // namespace

std::string PCContext::BuildQuestFileName(const std::string& questId) {
    return PCStorageHelper::BuildQuestFileName(questId);
}

void PCContext::LoadAll() {
    if (IsLoaded) return;
    // LoadQuestsList handles its read errors itself, so a damaged list also counts as loaded and
    // LoadAll does not read it again.
    LoadQuestsList();
    IsLoaded = true;
}

void PCContext::LoadQuestsList() {
    Quests.clear();
    try {
        if (StorageEngine::FileExists(DLS_FOLDER, DLS_LIST_FILE_NAME)) {
            JsonVisitor::Json json = JsonVisitor::Json::parse(StorageEngine::ReadFile(DLS_FOLDER, DLS_LIST_FILE_NAME));
            JsonVisitor::FromJson(json, Quests, JsonVisitor::Mode::ReadText);
        }
    } catch (const std::exception& error) {
        // Reading may have filled part of the list before it threw, and a partial list must not be
        // taken for the whole one.
        Quests.clear();
        LogHelper::LogException(error, "Reading the downloaded quests list");
        try {
            // Has to come before the next SaveQuestsList, which writes to the same name. A failure
            // here is logged and loading goes on with an empty list.
            StorageEngine::KeepAsDamaged(DLS_FOLDER, DLS_LIST_FILE_NAME);
        } catch (const std::exception& keepError) {
            LogHelper::LogException(keepError);
        }
    }
    // Drops null entries too, which is why the sort below and the lookups can dereference each
    // entry untested.
    std::erase_if(Quests, [](const auto& quest) {
        if (quest && HasOwnFileName(*quest)) return false;
        LogHelper::LogException(std::runtime_error("a downloaded quest entry without a valid id was left out"));
        return true;
    });
    SortByDownloadDate(Quests);
}

void PCContext::SaveQuestsList() {
    try {
        const auto json = JsonVisitor::ToJson(Quests);
        // The `replace` handler writes a substitute for invalid UTF-8; the default handler would
        // throw, and one bad title would keep the whole list from being saved.
        StorageEngine::WriteFile(DLS_FOLDER, DLS_LIST_FILE_NAME,
                                 json.dump(-1, ' ', false, JsonVisitor::Json::error_handler_t::replace));
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Saving the downloaded quests list");
    }
}

std::shared_ptr<DownloadedQuest> PCContext::GetDownloadedQuestByFileName(const std::string& fileName) {
    for (const auto& quest : Quests)
        if (quest->QuestFileName == fileName) return quest;
    return nullptr;
}

// Loads the quest and then each level it names, and throws std::runtime_error at the first one
// missing. Levels are numbered from 1, so three file names mean that levels 1, 2 and 3 must load.
void PCContext::CheckQuestArchive(std::string_view fileContents) {
    std::istringstream stream{std::string(fileContents)};
    const auto info = PlatformContext::ZipEngine().LoadCompressedQuest(stream);
    if (!info) throw std::runtime_error("the downloaded file holds no quest");
    if (info->LevelsFileNames.empty()) throw std::runtime_error("the downloaded quest has no levels");
    for (int level = 1; level <= static_cast<int>(info->LevelsFileNames.size()); ++level) {
        // The previous load may have left the stream at its end or in a failed state. The flags
        // are cleared first, because seekg does nothing on a failed stream.
        stream.clear();
        stream.seekg(0);
        if (!PlatformContext::ZipEngine().LoadCompressedLevel(stream, level))
            throw std::runtime_error("the downloaded quest lacks level " + std::to_string(level));
    }
}

void PCContext::SaveDownloadedQuest(std::shared_ptr<DownloadedQuest> quest, std::string_view fileContents) {
    if (!quest || !HasOwnFileName(*quest)) throw std::invalid_argument("quest id not accepted for a file name");
    // Checked and written before the list changes, so a failure leaves both the list and the files as they were.
    CheckQuestArchive(fileContents);
    SaveQuestFile(*quest, fileContents);
    // Removing the old entry first makes a repeated download replace it; the file was already
    // overwritten, as the same id gives the same name.
    RemoveQuest(Quests, *quest);
    Quests.push_back(quest);
    SortByDownloadDate(Quests);
    SaveQuestsList();
}

void PCContext::SaveQuestFile(const DownloadedQuest& quest, std::string_view levelContents) {
    StorageEngine::WriteFile(DLS_FOLDER, quest.QuestFileName, levelContents);
}

std::shared_ptr<EditorQuestInfo> PCContext::OpenQuestFile(const DownloadedQuest& quest) {
    const auto stream = OpenStoredFile(quest.QuestFileName);
    // The stream is a local that outlives this call, since the engine reads from it by reference.
    auto info = PlatformContext::ZipEngine().LoadCompressedQuest(*stream);
    if (!info) throw std::runtime_error("the stored quest file " + quest.QuestFileName + " holds no quest");
    return info;
}

// Level numbers start at 1, as in CheckQuestArchive; a level the archive does not yield raises
// std::runtime_error instead of returning null.
std::shared_ptr<EditorLevelInfo> PCContext::OpenLevelFile(const std::string& levelFileName, int levelNumber) {
    const auto stream = OpenStoredFile(levelFileName);
    auto level = PlatformContext::ZipEngine().LoadCompressedLevel(*stream, levelNumber);
    if (!level)
        throw std::runtime_error("the stored quest file " + levelFileName + " has no level " + std::to_string(levelNumber));
    return level;
}

void PCContext::DeleteDownloadedQuest(const DownloadedQuest& entry) {
    const DownloadedQuest quest = entry;  // `entry` may be a record of the list, which the removal destroys
    RemoveQuest(Quests, quest);
    SortByDownloadDate(Quests);
    // The list is saved before the file goes, so a file that cannot be deleted is logged but its
    // quest is no longer listed.
    SaveQuestsList();
    try {
        DeleteQuestFile(quest);
    } catch (const std::exception& error) {
        LogHelper::LogException(error, "Deleting a downloaded quest file");
    }
}

// Throws on a name that does not match the id; DeleteDownloadedQuest catches and logs that, while
// a direct caller has to handle it.
void PCContext::DeleteQuestFile(const DownloadedQuest& quest) {
    // Only a file this store named: a name from a damaged list never reaches another file of the folder.
    if (!HasOwnFileName(quest)) throw std::invalid_argument("not a downloaded quest file name");
    StorageEngine::DeleteFile(DLS_FOLDER, quest.QuestFileName);
}
