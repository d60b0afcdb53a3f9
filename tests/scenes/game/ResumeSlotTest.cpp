#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/TempDataFolder.h"
#include "engine/core/Log.h"
#include "scenes/game/GameSceneBuilder.h"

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

}  // namespace
