#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "QuestArchive.h"
#include "TempDataFolder.h"
#include "core/storage/StorageEngine.h"
#include "engine/core/DataFolder.h"
#include "online/InfoMessagesStorage.h"
#include "online/PCContext.h"

// A fresh data folder and an empty online context for each test.
class OnlineStoreFixture {
public:
    OnlineStoreFixture() {
        PCContext::Quests.clear();
        PCContext::IsLoaded = false;
        PCContext::PlayerId.clear();
        PCContext::PlayerName.clear();
        PCContext::PassCode.reset();
        PCContext::IsLoginRequested = true;
    }
    ~OnlineStoreFixture() {
        StorageEngine::SetBeforeReplaceHook(nullptr);
    }

    // Every file of the store folders with its bytes: what "the store as it was" means.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const char* sub : {PCContext::DLS_FOLDER, InfoMessagesStorage::PREF_FOLDER}) {
            const auto dir = Folder() / sub;
            if (!std::filesystem::exists(dir)) continue;
            for (const auto& file : std::filesystem::directory_iterator(dir)) {
                std::ifstream in(file.path(), std::ios::binary);
                files[std::string(sub) + "/" + file.path().filename().string()] =
                    std::string(std::istreambuf_iterator<char>(in), {});
            }
        }
        return files;
    }

    // The archive of a fixture quest of the local server.
    static std::string FixtureArchive(const std::string& name) {
        return QuestArchive::Build(QuestArchive::ReadFolder(std::filesystem::path(QUEST_SERVER_FIXTURES_DIR) / name));
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }

private:
    TempDataFolder folder_{"deepward-online-"};
};
