/*
 * Follows a saved game through its life: creating a slot, saving, reloading after a restart,
 * winning and confirming dungeons, and deleting, along with failed saves and missing records. The
 * tests act on the static GVContext and compare the current Slot in memory, its entry in Slots,
 * and what GameSlots, SaveSlotStatus and GameStatus load back from storage. A slot has to be
 * created before it can be saved, and its first save is what adds the entry and the file.
 */
#include "ContextFixture.h"
#include "characters/Hero.h"
#include "context/GameSlots.h"
#include "core/records/GameStatus.h"
#include "context/QuestsHelper.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"
#include "core/GVGameContext.h"
#include "core/storage/StorageEngine.h"
#include "engine/core/Random.h"

namespace {

class SlotLifecycleTest : public ContextTest {
protected:
    // Starts the built-in tutorial with the first two heroes. The slot exists only in memory
    // afterwards, so a test that needs it stored must save it. A failed ASSERT ends this helper,
    // not the calling test.
    static void StartTutorial(int gameMode = GVConsts::GameModes::ModeNormal) {
        const auto tutorial = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
        ASSERT_TRUE(tutorial && tutorial->QuestInfo);
        auto heroes = GVContext::GetAllHeroes();
        heroes.resize(2);
        GVContext::CreateNewGameSlot(gameMode, *tutorial, heroes);
    }

    // Returns a reference into the list, so it must not be kept across a change to
    // SavedSlotsInfos. The count is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    static const SaveSlotInfo& OnlyEntry() {
        EXPECT_EQ(GVContext::Slots->SavedSlotsInfos.size(), 1u);
        return GVContext::Slots->SavedSlotsInfos.front();
    }

    // The dungeon status has to exist first, because the kill and the prize belong to the dungeon
    // being played. They reach the quest only through ConfirmDungeonStatus.
    static void PlayAndWinDungeon() {
        GVContext::CreateNewDungeonStatus(GVContext::Slot->QuestStatus->GetNextDungeonNumber());
        GVContext::StatsIncreaseEnemiesKilled();
        GVContext::AssignPrizeForDungeonCompleted();
    }
};

TEST_F(SlotLifecycleTest, CreateSaveLoadConfirmAndDelete) {
    StartTutorial();
    const std::string slotId = GVContext::Slot->SlotId;
    const std::string fileName = GVContext::Slot->SlotFileName();
    EXPECT_TRUE(GVContext::Slots->SavedSlotsInfos.empty()) << "nothing is written before the first save";
    EXPECT_FALSE(StorageEngine::FileExists(SaveSlotStatus::PREF_FOLDER, fileName));
    ASSERT_TRUE(GVContext::Slot->LevelInfo());
    EXPECT_EQ(GVContext::Slot->LevelInfo()->LevelNumber, 1);

    // First save: one entry with the quest's texts.
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    EXPECT_FALSE(GVContext::Slot->IsNewSlot);
    EXPECT_TRUE(StorageEngine::FileExists(SaveSlotStatus::PREF_FOLDER, fileName));
    EXPECT_EQ(OnlyEntry().SlotId, slotId);
    EXPECT_EQ(OnlyEntry().QuestTitle, "Tutorial");
    EXPECT_EQ(OnlyEntry().LevelTitle, "The first steps");
    EXPECT_EQ(OnlyEntry().DungeonNumber, 1);
    EXPECT_EQ(OnlyEntry().TotalDungeons, 2);
    EXPECT_EQ(OnlyEntry().QuestFileName, "Tutorial");

    // Second save: the same entry, updated in place.
    eng::Clock::Advance(30);
    PlayAndWinDungeon();
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    EXPECT_TRUE(OnlyEntry().IsPlayingDungeon);
    EXPECT_EQ(OnlyEntry().TotalPlayTimeTicks, 30 * eng::Clock::TicksPerSecond);
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u);

    // Load, as the saved-games scene does after a restart.
    Restart();
    ASSERT_EQ(GVContext::Slots->SavedSlotsInfos.size(), 1u);
    GVContext::LoadSavedSlot(GVContext::Slots->SavedSlotsInfos.front());
    ASSERT_TRUE(GVContext::Slot);
    EXPECT_EQ(GVContext::Slot->SlotId, slotId);
    // Refers into the loaded slot for the rest of the test, so confirming a dungeon has to update
    // this quest status in place, not replace it.
    auto& quest = *GVContext::Slot->QuestStatus;
    EXPECT_EQ(quest.Heroes.size(), 2u);
    ASSERT_TRUE(quest.PlayingDungeonStatus);
    EXPECT_EQ(quest.PlayingDungeonStatus->PlayerGold, 500);
    EXPECT_FALSE(GVContext::IsLastDungeonInQuest());

    // A dungeon that is not the last: progress moves into the quest and the next level is loaded.
    EXPECT_FALSE(GVContext::ConfirmDungeonStatus());
    EXPECT_EQ(quest.LastCompletedDungeonNumber, 1);
    EXPECT_EQ(quest.PlayerGold, 500);
    EXPECT_EQ(quest.Stats->EnemiesKilled, 1);
    EXPECT_EQ(quest.CompletedDungeonStatuses.size(), 1u);
    EXPECT_FALSE(quest.PlayingDungeonStatus);
    ASSERT_TRUE(quest.CurrentLevelInfo);
    EXPECT_EQ(quest.CurrentLevelInfo->LevelNumber, 2);
    EXPECT_EQ(OnlyEntry().DungeonNumber, 2);
    EXPECT_FALSE(OnlyEntry().IsPlayingDungeon);

    // The last dungeon: statistics kept, gold and progress as after the previous dungeon.
    PlayAndWinDungeon();
    EXPECT_TRUE(GVContext::IsLastDungeonInQuest());
    // Returns true for the last dungeon, whose result is handled differently:
    // LastCompletedDungeonNumber stays 1 and the gold stays 500 although a prize was assigned
    // again, while the kills add up to 1 + 1 = 2.
    EXPECT_TRUE(GVContext::ConfirmDungeonStatus());
    EXPECT_EQ(quest.LastCompletedDungeonNumber, 1);
    EXPECT_EQ(quest.PlayerGold, 500);
    EXPECT_EQ(quest.Stats->EnemiesKilled, 2);
    EXPECT_FALSE(quest.PlayingDungeonStatus);
    ASSERT_TRUE(GVContext::TmpCompletedQuest && GVContext::TmpQuestStats);
    EXPECT_EQ(GVContext::TmpCompletedQuest->FileName, "Tutorial");
    EXPECT_EQ(GVContext::TmpQuestStats->HeroesCount, 2);
    // Loads the slot file instead of reading memory, so it fails if the hero count is set only
    // after the save.
    EXPECT_EQ(SaveSlotStatus::Load(OnlyEntry())->QuestStatus->Stats->HeroesCount, 2) << "saved with the quest";
    ASSERT_EQ(GVContext::GameStatus->CompletedQuestStatuses.size(), 1u);
    EXPECT_EQ(GameStatus::Load()->CompletedQuestStatuses.size(), 1u);
    EXPECT_FALSE(SaveSlotStatus::Load(OnlyEntry())->QuestStatus->PlayingDungeonStatus);

    GVContext::DeleteGameSlot(slotId);
    EXPECT_TRUE(GVContext::Slots->SavedSlotsInfos.empty());
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());
    EXPECT_FALSE(StorageEngine::FileExists(SaveSlotStatus::PREF_FOLDER, fileName));
}

// A quest without texts (a downloaded one may have none in the player's language) is still listed as playing, so
// its game can be resumed; its title shows as "?".
TEST_F(SlotLifecycleTest, ASlotWhoseQuestHasNoTextsIsListedAsPlaying) {
    StartTutorial();
    auto& status = *GVContext::Slot->QuestStatus;
    auto quest = std::make_shared<QuestSystemQuest>(*status.Quest);  // the catalogue's own entry stays whole
    // Copying the quest copies only its pointer to the info, so the info needs a copy of its own
    // before its texts are cleared.
    quest->QuestInfo = std::make_shared<EditorQuestInfo>(*quest->QuestInfo);
    quest->QuestInfo->TranslatedItems.clear();
    status.Quest = quest;
    GVContext::CreateNewDungeonStatus(GVContext::Slot->QuestStatus->GetNextDungeonNumber());
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    EXPECT_EQ(OnlyEntry().QuestTitle, "?");
    EXPECT_TRUE(OnlyEntry().IsPlayingDungeon);
}

TEST_F(SlotLifecycleTest, PlayTimeFollowsTheMonotonicClockOnly) {
    StartTutorial();
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    const auto ticks = [] { return GVContext::Slots->GetSlotById(GVContext::Slot->SlotId)->TotalPlayTimeTicks; };
    const auto saveTime = [] { return GVContext::Slots->GetSlotById(GVContext::Slot->SlotId)->SaveTime; };

    struct Step {
        const char* what;
        int64_t wallShift;    // the device clock set this far from the start
        double played;        // seconds of real play before the save
        int64_t expectAdded;  // seconds
    };
    const int64_t day = int64_t{24} * 3600 * eng::Clock::TicksPerSecond;
    // wallShift counts from the start, not from the previous step: after 12 days forward, the
    // third step sets the clock a day before the start, a jump back of 13 days. Neither jump may
    // change the play time, and the last step shows that 15 played seconds still count while the
    // clock is behind.
    const Step steps[] = {
        {"plain play", 0, 90, 90},
        {"clock moved 12 days forward", 12 * day, 0, 0},
        {"clock moved back a day", -day, 0, 0},
        {"play after the clock moved back", -day, 15, 15},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        const int64_t before = ticks();
        // The clock is advanced first and set afterwards: setting it decides the device time
        // alone, and the seconds advanced before must still be counted.
        eng::Clock::Advance(step.played);
        eng::Clock::SetFixed(kStartTicks + step.wallShift, 60);
        const DateTime now = DateTime::Now();
        ASSERT_TRUE(GVContext::SaveCurrentSlot());
        EXPECT_EQ(ticks() - before, step.expectAdded * eng::Clock::TicksPerSecond);
        EXPECT_EQ(saveTime(), now) << "the save time follows the device clock";
    }
}

TEST_F(SlotLifecycleTest, FailedFirstSaveKeepsTheSlotNewAndListsNothing) {
    StartTutorial();
    // SaveCurrentSlot turns the StorageError into a false result instead of letting it through,
    // and IsLastSaveSucceeded records the failure. The hook is static and stays until cleared, so
    // it is removed before the retry.
    StorageEngine::SetBeforeReplaceHook([](const auto&) { throw StorageError("disk full"); });
    EXPECT_FALSE(GVContext::SaveCurrentSlot());
    EXPECT_FALSE(GVContext::IsLastSaveSucceeded);
    StorageEngine::SetBeforeReplaceHook(nullptr);
    // If the failed save cleared this flag, the retry would look for an entry that was never
    // listed, and throw.
    EXPECT_TRUE(GVContext::Slot->IsNewSlot);
    EXPECT_TRUE(GameSlots::Load()->SavedSlotsInfos.empty());
    // The next save succeeds as a first save.
    EXPECT_TRUE(GVContext::SaveCurrentSlot());
    EXPECT_EQ(GameSlots::Load()->SavedSlotsInfos.size(), 1u);
}

TEST_F(SlotLifecycleTest, MissingSlotFileAndMissingEntryAreErrorsForTheCaller) {
    StartTutorial();
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    SaveSlotInfo entry = *GVContext::Slots->GetSlotById(GVContext::Slot->SlotId);
    StorageEngine::DeleteFile(SaveSlotStatus::PREF_FOLDER, entry.SlotFileName);
    const auto current = GVContext::Slot;
    // Unlike a failed write, a missing slot file is reported by an exception. The game that was
    // current before the call must still be current after it.
    EXPECT_THROW(GVContext::LoadSavedSlot(entry), std::runtime_error);
    EXPECT_EQ(GVContext::Slot, current);

    GVContext::Slots->SavedSlotsInfos.clear();
    // The slot was saved once and is no longer new, so a save expects to update its entry. With
    // the list emptied there is none, and the save throws instead of adding one.
    EXPECT_THROW(GVContext::SaveCurrentSlot(), std::runtime_error);
}

TEST_F(SlotLifecycleTest, QuestWithoutTextsSavesWithAQuestionMark) {
    QuestSystemQuest missing;
    missing.FileName = "NoSuchQuest";  // no record among the resources
    GVContext::CreateNewGameSlot(GVConsts::GameModes::ModeNormal, missing, {});
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    EXPECT_EQ(GVContext::Slots->SavedSlotsInfos.front().QuestTitle, "?");
}

TEST_F(SlotLifecycleTest, InitializeLoadsTheStoresOnce) {
    StartTutorial();
    ASSERT_TRUE(GVContext::SaveCurrentSlot());
    const auto slots = GVContext::Slots;
    GVContext::Initialize();
    // Comparing pointers shows that Initialize on a filled context keeps the loaded object; a
    // reload would drop changes held only in memory.
    EXPECT_EQ(GVContext::Slots, slots);
    EXPECT_TRUE(GVContext::IsAdsEnabled);

    // The scene framework reads the same records, stack and start-up.
    EXPECT_EQ(SceneContext::settings, GVContext::Settings);
    EXPECT_EQ(SceneContext::helpMsgs, GVContext::HelpMsgs);
    GVContext::ScenesStack.Push("QuestHubScene");
    // One push through GVContext shows up in SceneContext, so both names reach the same stack.
    EXPECT_EQ(SceneContext::ScenesStack.size(), 1u);
    ASSERT_TRUE(SceneContext::Initialize);
    SceneContext::Initialize();
    EXPECT_EQ(GVContext::Slots, slots);
}

} // namespace

namespace {

// Two games of the same seed in one data folder are two saved games: their ids come from the system's entropy.
TEST_F(SlotLifecycleTest, TwoSeededGamesInOneDataFolderKeepTheirOwnSlots) {
    for (int game = 0; game < 2; ++game) {
        // Seeding inside the loop starts both games from the same random state. Ids drawn from
        // these generators would come out equal, and the second game would share the first one's
        // id.
        GVGameContext::Rnd.Seed(7);
        eng::Random::SeedLooks(7);
        StartTutorial();
        ASSERT_TRUE(GVContext::SaveCurrentSlot());
    }
    Restart();
    ASSERT_EQ(GVContext::Slots->SavedSlotsInfos.size(), 2u);
    EXPECT_NE(GVContext::Slots->SavedSlotsInfos[0].SlotId, GVContext::Slots->SavedSlotsInfos[1].SlotId);
    for (const auto& info : GVContext::Slots->SavedSlotsInfos) EXPECT_TRUE(SaveSlotStatus::Load(info)) << info.SlotId;
}

} // namespace
