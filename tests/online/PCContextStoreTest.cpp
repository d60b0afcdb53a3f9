#include <gtest/gtest.h>

#include <fstream>

#include "OnlineTestSupport.h"
#include "context/QuestsHelper.h"
#include "core/records/EditorLevelInfo.h"
#include "core/records/EditorQuestInfo.h"
#include "context/QuestSystemQuest.h"
#include "engine/platform/DeviceInfo.h"
#include "online/PCStorageHelper.h"

namespace {

class PCContextStoreTest : public testing::Test, public OnlineStoreFixture {
protected:
    static std::shared_ptr<DownloadedQuest> Entry(const std::string& id, int version, int64_t downloadSecond) {
        ListLevelsSingleResult listed;
        listed.QuestId = id;
        listed.QuestTitle = "Quest " + id;
        listed.QuestVersion = version;
        auto quest = std::make_shared<DownloadedQuest>(listed);
        quest->IsDownloaded = true;
        quest->DownloadDate = DateTime::FromCivil(2026, 4, 1, 12, 0, static_cast<int>(downloadSecond), 0,
                                                  DateTime::Kind::Local, 60);
        return quest;
    }

    void WriteList(const std::string& text) {
        StorageEngine::WriteFile(PCContext::DLS_FOLDER, PCContext::DLS_LIST_FILE_NAME, text);
    }

    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& quest : PCContext::Quests) ids.push_back(quest->QuestId);
        return ids;
    }

    const std::string vault = FixtureArchive("SunkenVault-01");
    const std::string crypt = FixtureArchive("EmeraldCrypt-02");
};

} // namespace

TEST_F(PCContextStoreTest, LoadsOnceAndAnUnreadableListIsKeptAside) {
    PCContext::LoadAll();
    EXPECT_TRUE(PCContext::IsLoaded);
    EXPECT_TRUE(PCContext::Quests.empty());
    WriteList(R"([{"QuestId":"a","QuestFileName":"DL_a.gvs"}])");
    PCContext::LoadAll();  // already loaded: the disk is not read again
    EXPECT_TRUE(PCContext::Quests.empty());

    WriteList("[{not json");
    PCContext::LoadQuestsList();
    EXPECT_TRUE(PCContext::Quests.empty());
    EXPECT_TRUE(StorageEngine::FileExists(PCContext::DLS_FOLDER, "questslist.damaged"));
}

TEST_F(PCContextStoreTest, ListFileRoundTripKeepsOrderAndDropsEntriesNamingOtherFiles) {
    PCContext::SaveDownloadedQuest(Entry("B", 1, 10), vault);
    PCContext::SaveDownloadedQuest(Entry("A", 1, 30), crypt);
    PCContext::SaveDownloadedQuest(Entry("C", 1, 10), vault);  // same date as B: kept after it
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "B", "C"}));

    const std::string text = StorageEngine::ReadFile(PCContext::DLS_FOLDER, PCContext::DLS_LIST_FILE_NAME);
    for (const char* key : {"\"QuestId\":\"A\"", "\"QuestFileName\":\"DL_A.gvs\"", "\"IsDownloaded\":true",
                            "\"DownloadDate\":\"2026-04-01T12:00:30", "\"QuestVersion\":1"})
        EXPECT_NE(text.find(key), std::string::npos) << key;

    PCContext::LoadQuestsList();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(PCContext::Quests[0]->QuestTitle, "Quest A");

    // Entries whose id or file name was altered on disk are left out rather than trusted.
    WriteList(R"([{"QuestId":"A","QuestFileName":"DL_A.gvs"},{"QuestId":"X","QuestFileName":"questslist"},)"
              R"({"QuestId":"../Y","QuestFileName":"DL_../Y.gvs"}])");
    PCContext::LoadQuestsList();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"A"}));
}

TEST_F(PCContextStoreTest, NewVersionReplacesTheOldOne) {
    PCContext::SaveDownloadedQuest(Entry("Vault", 2, 1), crypt);
    PCContext::SaveDownloadedQuest(Entry("Other", 1, 5), crypt);
    PCContext::SaveDownloadedQuest(Entry("Vault", 3, 9), vault);
    ASSERT_EQ(Ids(), (std::vector<std::string>{"Vault", "Other"}));
    EXPECT_EQ(PCContext::Quests[0]->QuestVersion, 3);
    EXPECT_EQ(StorageEngine::ReadFile(PCContext::DLS_FOLDER, "DL_Vault.gvs"), vault);
    const auto files = StorageEngine::ListFiles(PCContext::DLS_FOLDER);
    EXPECT_EQ(files, (std::vector<std::string>{"DL_Other.gvs", "DL_Vault.gvs", "questslist"}));
}

TEST_F(PCContextStoreTest, RefusedDownloadsLeaveTheStoreAsItWas) {
    PCContext::SaveDownloadedQuest(Entry("Kept", 1, 1), vault);
    const auto before = Snapshot();

    std::string missingLevel = QuestArchive::Build(
        {{"gvquest.gvs", R"({"QuestId":"q","LevelsFileNames":["level1.gvl","level2.gvl"]})"},
         {"level1.gvl", R"({"LevelNumber":1})"}});
    const std::pair<const char*, std::string> refused[] = {
        {"not a zip", "PK but not really an archive"},
        {"empty", ""},
        {"no quest entry", QuestArchive::Build({{"readme.txt", "hello"}})},
        {"quest entry in other case", QuestArchive::Build({{"GVQuest.gvs", "{}"}, {"level1.gvl", "{}"}})},
        {"quest entry not a quest", QuestArchive::Build({{"gvquest.gvs", "[1,2"}, {"level1.gvl", "{}"}})},
        {"no levels listed", QuestArchive::Build({{"gvquest.gvs", R"({"QuestId":"q"})"}})},
        {"a level missing", missingLevel},
    };
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        EXPECT_THROW(PCContext::SaveDownloadedQuest(Entry("New", 1, 5), bytes), std::exception);
        EXPECT_EQ(Ids(), (std::vector<std::string>{"Kept"}));
        EXPECT_EQ(Snapshot(), before);
    }

    auto badId = Entry("Fine", 1, 5);
    badId->QuestId = "../../escape";
    EXPECT_THROW(PCContext::SaveDownloadedQuest(badId, vault), std::invalid_argument);
    EXPECT_THROW(PCStorageHelper::BuildQuestFileName("a/b"), std::invalid_argument);

    // A write that fails after the temporary file was written.
    StorageEngine::SetBeforeReplaceHook([](const std::filesystem::path&) { throw StorageError("disk full"); });
    EXPECT_THROW(PCContext::SaveDownloadedQuest(Entry("Kept", 2, 9), crypt), StorageError);
    StorageEngine::SetBeforeReplaceHook(nullptr);
    EXPECT_EQ(PCContext::Quests[0]->QuestVersion, 1);
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(PCContextStoreTest, OpensStoredQuestsAndTheirLevels) {
    PCContext::SaveDownloadedQuest(Entry("Vault", 3, 1), vault);
    const auto quest = QuestsHelper::GetQuestSystemQuest("DL_Vault.gvs");
    EXPECT_EQ(quest->QuestType, GVConsts::QuestTypes::Downloaded);
    EXPECT_TRUE(quest->IsDownloaded);
    EXPECT_EQ(quest->DownloadedQuest, PCContext::Quests[0]);
    ASSERT_TRUE(quest->QuestInfo);
    EXPECT_EQ(quest->QuestInfo->Author, "Mirelle");
    EXPECT_EQ(quest->QuestInfo->LevelsFileNames.size(), 2u);
    EXPECT_EQ(quest->QuestTitle(), "Quest Vault");  // a downloaded quest shows its list title

    EXPECT_EQ(PCContext::OpenLevelFile("DL_Vault.gvs", 2)->LevelNumber, 2);
    EXPECT_THROW(PCContext::OpenLevelFile("DL_Vault.gvs", 3), std::exception);
    EXPECT_THROW(QuestsHelper::GetQuestSystemQuest("DL_Unknown.gvs"), std::exception);
}

TEST_F(PCContextStoreTest, DeletingRemovesRecordAndFileAndCopesWithAMissingFile) {
    PCContext::SaveDownloadedQuest(Entry("A", 1, 1), vault);
    PCContext::SaveDownloadedQuest(Entry("B", 1, 2), vault);
    StorageEngine::DeleteFile(PCContext::DLS_FOLDER, "DL_A.gvs");
    const auto a = PCContext::GetDownloadedQuestByFileName("DL_A.gvs");
    ASSERT_TRUE(a);
    EXPECT_NO_THROW(PCContext::DeleteDownloadedQuest(*a));
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B"}));
    EXPECT_THROW(QuestsHelper::GetQuestSystemQuest("DL_A.gvs"), std::exception);

    PCContext::LoadQuestsList();
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B"}));

    // The list's own record may be passed, though removing it from the list destroys it.
    PCContext::SaveDownloadedQuest(PCContext::Quests[0], crypt);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B"}));
    PCContext::SaveDownloadedQuest(Entry("C", 1, 3), vault);
    PCContext::DeleteDownloadedQuest(*PCContext::Quests[0]);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B"}));
    EXPECT_FALSE(StorageEngine::FileExists(PCContext::DLS_FOLDER, "DL_C.gvs"));

    // A record whose file name was altered never deletes another file of the folder.
    DownloadedQuest forged = *PCContext::Quests[0];
    forged.QuestFileName = PCContext::DLS_LIST_FILE_NAME;
    PCContext::DeleteDownloadedQuest(forged);
    EXPECT_TRUE(StorageEngine::FileExists(PCContext::DLS_FOLDER, PCContext::DLS_LIST_FILE_NAME));
    EXPECT_TRUE(PCContext::Quests.empty());
}

TEST_F(PCContextStoreTest, LastServiceMessage) {
    EXPECT_FALSE(InfoMessagesStorage::GetLastMessage());
    InfoMessage message;
    message.MessageNum = 5;
    message.MessageText = "Servers move on Friday";
    InfoMessagesStorage::StoreMessage(message);
    message.MessageNum = 6;
    message.IsRead = true;
    InfoMessagesStorage::StoreMessage(message);
    const auto stored = InfoMessagesStorage::GetLastMessage();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->MessageNum, 6);
    EXPECT_EQ(stored->MessageText, "Servers move on Friday");
    EXPECT_TRUE(stored->IsRead);

    StorageEngine::WriteFile(InfoMessagesStorage::PREF_FOLDER, InfoMessagesStorage::PREF_NAME, "{\"MessageNum\":");
    EXPECT_FALSE(InfoMessagesStorage::GetLastMessage());
}

TEST_F(PCContextStoreTest, DeviceIdIsThePlatformsAndStaysTheSame) {
    PCContext::SetDeviceIdSource(nullptr);
    PCContext::Init();
    const std::string first = PCContext::DeviceId;
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first, eng::DeviceInfo::DeviceId());
    PCContext::DeviceId.clear();
    PCContext::Init();
    EXPECT_EQ(PCContext::DeviceId, first);
    EXPECT_FALSE(PCContext::OsVersion.empty());
}
