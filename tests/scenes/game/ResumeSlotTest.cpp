#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "TempDataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameSceneBuilder.h"
#include "QuestArchive.h"
#include "context/GameSlots.h"
#include "online/DownloadedQuest.h"
#include "online/PCContext.h"

namespace {

// Resuming from the command line picks the slot saved last that has a level in play, as a player expects.
class ResumeSlotTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        GVContext::Reset();
    }
    void TearDown() override {
        GVContext::Reset();
        PCContext::Quests.clear();
        PCContext::IsLoaded = false;
        QuestStatus::QuestLocator = nullptr;
        eng::Log::SetLevel(eng::Log::Level::Info);
    }
    // A fresh Tutorial slot, with a dungeon in play when `playing`; returns its id.
    static std::string NewSlot(int level, bool playing) {
        EXPECT_TRUE(GameSceneBuilder::CreateFreshSlot("Tutorial", level));
        if (playing) {
            GVContext::CreateNewDungeonStatus(level);
            EXPECT_TRUE(GVContext::SaveCurrentSlot());
        }
        return GVContext::Slot->SlotId;
    }
    static std::string Resumed() {
        GVContext::Reset();
        return GameSceneBuilder::LoadLastPlayingSlot() ? GVContext::Slot->SlotId : std::string("none");
    }
    TempDataFolder data;
};

TEST_F(ResumeSlotTest, TheLastSavedSlotWithALevelInPlayIsResumed) {
    EXPECT_EQ(Resumed(), "none") << "an empty data folder has nothing to resume";
    NewSlot(1, false);
    EXPECT_EQ(Resumed(), "none") << "a slot between levels is not a game in play";

    const std::string first = NewSlot(1, true);
    NewSlot(2, false);
    EXPECT_EQ(Resumed(), first);
    const std::string second = NewSlot(2, true);
    EXPECT_EQ(Resumed(), second);
    EXPECT_EQ(GVContext::Slot->QuestStatus->PlayingDungeonStatus->LevelNumber, 2);
}

// A resumed slot whose dungeon the quest does not have: automatic play reports a failed start at once, not a
// level played.
TEST_F(ResumeSlotTest, AutomaticPlayOfASlotWhoseLevelCannotStartSaysSo) {
    NewSlot(1, true);
    GVContext::Slot->QuestStatus->LastCompletedDungeonNumber = 99;  // past the quest's last dungeon
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    ASSERT_NE(Resumed(), "none");
    eng::Runtime runtime;
    const AutoPlayStats stats = AutoPlayRun::PlayCurrentSlot(runtime);
    EXPECT_EQ(stats.Outcome, AutoPlayStats::Outcomes::StartFailed) << stats.Line();
    EXPECT_EQ(stats.Line().rfind("autoplay: start failed", 0), 0u) << stats.Line();
}

// A newest slot that cannot be read (damaged, null, a folder in its place) is reported and the newest readable one
// resumed; with none readable nothing is.
TEST_F(ResumeSlotTest, AnUnreadableNewestSlotIsReportedAndTheNewestReadableOneResumed) {
    namespace fs = std::filesystem;
    std::vector<std::string> errors;
    eng::Log::SetListener([&](eng::Log::Level level, const std::string& text) {
        if (level == eng::Log::Level::Error) errors.push_back(text);
    });
    const std::string older = NewSlot(1, true);
    const std::string newest = NewSlot(2, true);
    const fs::path newestFile = data.Path() / "gvsvs" / ("gvss_" + newest + ".gvqs");
    const fs::path olderFile = data.Path() / "gvsvs" / ("gvss_" + older + ".gvqs");
    const std::function<void(const fs::path&)> damages[] = {
        [](const fs::path& file) { std::ofstream(file) << "{\"sd\":"; },
        [](const fs::path& file) { std::ofstream(file) << "null"; },
        [](const fs::path& file) {
            fs::remove(file);
            fs::create_directories(file);
        },
    };
    for (const auto& damage : damages) {
        fs::remove_all(newestFile);
        damage(newestFile);
        errors.clear();
        EXPECT_EQ(Resumed(), older);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find(newest), std::string::npos) << errors.front();
    }
    damages[0](olderFile);
    EXPECT_EQ(Resumed(), "none");
    eng::Log::SetListener(nullptr);
}

// A downloaded quest starts from the command line by its quest id, and its saved game resumes as a fresh start of
// the game finds it, the store not yet loaded: the quest, its level count and its titles are all there. Once the
// quest is deleted its saved game is reported and not resumed.
TEST_F(ResumeSlotTest, ADownloadedQuestStartsByItsIdAndItsGameResumes) {
    ListLevelsSingleResult listed;
    listed.QuestId = "vault-7";
    listed.QuestTitle = "The Sunken Vault";
    auto entry = std::make_shared<DownloadedQuest>(listed);
    entry->IsDownloaded = true;
    PCContext::SaveDownloadedQuest(
        entry, QuestArchive::Build(QuestArchive::ReadFolder(std::filesystem::path(QUEST_SERVER_FIXTURES_DIR) /
                                                            "SunkenVault-01")));
    EXPECT_FALSE(GameSceneBuilder::CreateFreshSlot("no-such-quest", 1));
    ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot("vault-7", 1));
    EXPECT_TRUE(GVContext::Slot->IsDownloadedQuest);
    ASSERT_TRUE(GVContext::Slot->LevelInfo());
    GVContext::CreateNewDungeonStatus(1);
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    const std::string slotId = GVContext::Slot->SlotId;

    PCContext::Quests.clear();  // a new start of the game: nothing has opened the store yet
    PCContext::IsLoaded = false;
    EXPECT_EQ(Resumed(), slotId);
    ASSERT_TRUE(GVContext::Slot->QuestInfo());
    ASSERT_TRUE(GVContext::Slot->LevelInfo());
    EXPECT_FALSE(GVContext::IsLastDungeonInQuest()) << "the quest's two levels are counted";
    EXPECT_NE(GVContext::Slots->GetSlotById(slotId)->QuestTitle, "?");

    PCContext::DeleteDownloadedQuest(*entry);
    PCContext::Quests.clear();
    PCContext::IsLoaded = false;
    EXPECT_EQ(Resumed(), "none") << "a game whose quest is gone cannot be played";
}

} // namespace
