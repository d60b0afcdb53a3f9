#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/DownloadedQuest.h"

class EditorLevelInfo;
class EditorQuestInfo;

// The online quest service's context: who this device and player are in every request, and the store of
// downloaded quests in "downloads" (the list "questslist" and one archive "DL_<id>.gvs" per quest). The fields
// do not survive a restart (a login is due in every run); the store does. Main thread only.
class PCContext {
public:
    static constexpr int APP_VERSION_NUMBER = 144;

    inline static std::string DeviceId;  // never logged
    inline static std::string OsVersion;
    inline static int AppVersionNumber = 0;
    inline static std::string PlayerId;
    inline static std::optional<std::string> PassCode;
    inline static std::string PlayerName;
    inline static bool IsLoginRequested = true;
    inline static std::vector<std::shared_ptr<DownloadedQuest>> Quests;  // newest download first
    inline static bool IsLoaded = false;

    static constexpr const char* DLS_FOLDER = "downloads";
    static constexpr const char* DLS_LIST_FILE_NAME = "questslist";

    // Reads the device id and operating-system description from the platform.
    static void Init();
    // Init when it has not run yet.
    static void EnsureInit();
    // True until a login has given a player id.
    static bool IsExpired();
    // "DeviceID=...,AppVersion=...,OsVersion=..." for diagnostics; the device id itself is masked.
    static std::string GetPropertiesString();

    // Reads the list once (later calls do nothing).
    static void LoadAll();
    // Reads "questslist"; a missing file gives an empty list, an unreadable one is kept as "questslist.damaged".
    static void LoadQuestsList();
    // Writes "questslist"; a failure is logged, not raised.
    static void SaveQuestsList();
    static std::shared_ptr<DownloadedQuest> GetDownloadedQuestByFileName(const std::string& fileName);
    // Stores a newly downloaded quest (replacing an older version of it) once its bytes open as a quest archive
    // with all its levels. Any failure throws and leaves the list and the files as they were.
    static void SaveDownloadedQuest(std::shared_ptr<DownloadedQuest> quest, std::string_view fileContents);
    // Writes the quest's file atomically; throws on failure.
    static void SaveQuestFile(const DownloadedQuest& quest, std::string_view levelContents);
    // The quest record of a stored quest; throws when the file is missing or holds no quest.
    static std::shared_ptr<EditorQuestInfo> OpenQuestFile(const DownloadedQuest& quest);
    // Level `levelNumber` (1: the first dungeon) of a stored quest file; throws when it is missing.
    static std::shared_ptr<EditorLevelInfo> OpenLevelFile(const std::string& levelFileName, int levelNumber);
    // Removes a quest from the list and deletes its file; a missing file is no error.
    static void DeleteDownloadedQuest(const DownloadedQuest& quest);
    static void DeleteQuestFile(const DownloadedQuest& quest);
    static std::string BuildQuestFileName(const std::string& questId);
    // Throws std::runtime_error unless the bytes are a zip archive with the quest entry and each of its levels.
    static void CheckQuestArchive(std::string_view fileContents);

    // Where Init takes the device id from; null: the platform's device information (the default).
    static void SetDeviceIdSource(std::function<std::string()> source);
};
