/*
 * Checks what finishing a dungeon brings: the prize, the dungeon's gold and statistics, and the
 * achievements for completing a quest. The fixture builds an open slot by hand around a quest with
 * a single level, so that dungeon 1 is also the last one. The tests then call the static functions
 * of GVContext and read the results from the slot's playing dungeon, from AchievementContext and
 * from the recording services.
 */
#include "ContextFixture.h"
#include "characters/Hero.h"
#include "core/AchievementConsts.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"

namespace {

TEST(DungeonPrize, NormalAndHardcore) {
    struct Case {
        int dungeon;
        int normal;
        int hardcore;
    };
    // Normal prizes grow by 50 for each dungeon after the first, and hardcore adds a fifth:
    // dungeon 5 gives 500 + 4 * 50 = 700, and 700 * 1.2 = 840. Dungeon 0 pays the same as dungeon
    // 1 rather than 450.
    const Case cases[] = {{1, 500, 600}, {2, 550, 660}, {5, 700, 840}, {0, 500, 600}};
    for (const auto& c : cases) {
        EXPECT_EQ(GVContext::GetPrizeForDungeon(c.dungeon, false), c.normal) << "dungeon " << c.dungeon;
        EXPECT_EQ(GVContext::GetPrizeForDungeon(c.dungeon, true), c.hardcore) << "dungeon " << c.dungeon;
    }
}

class DungeonFlowTest : public ContextTest {
protected:
    // An open slot of a built-in quest with one level whose record is made here, playing that level.
    static void PlayLastDungeonOf(const std::string& fileName, int gameMode) {
        // The slot is put together in memory without storing it first. The quest record is
        // complete before CreateNewDungeonStatus, which needs the open slot to attach the playing
        // dungeon to.
        GVContext::Slot = std::make_shared<SaveSlotStatus>();
        GVContext::Slot->IsNewSlot = true;
        GVContext::Slot->GameMode = gameMode;
        auto& quest = *(GVContext::Slot->QuestStatus = std::make_shared<QuestStatus>());
        quest.QuestSystemFileName = fileName;
        quest.Quest = std::make_shared<QuestSystemQuest>();
        quest.Quest->FileName = fileName;
        quest.Quest->QuestInfo = std::make_shared<EditorQuestInfo>();
        // One level makes dungeon 1 the last, so confirming it completes the quest.
        quest.Quest->QuestInfo->LevelsFileNames = {"level1"};
        quest.Heroes = GVContext::GetAllHeroes();
        GVContext::CreateNewDungeonStatus(1);
    }
};

TEST_F(DungeonFlowTest, PrizeGoesToTheDungeonGoldAndStatistics) {
    PlayLastDungeonOf("TheArena", GVConsts::GameModes::ModeHardcore);
    // Gold reported this way counts only in the statistics. The prize of 600 for hardcore dungeon
    // 1 goes to both, so PlayerGold ends at 600 and GoldFound at 40 + 600 = 640.
    GVContext::StatsIncreaseGoldAmount(40);
    GVContext::AssignPrizeForDungeonCompleted();
    const auto& dungeon = *GVContext::Slot->QuestStatus->PlayingDungeonStatus;
    EXPECT_EQ(dungeon.ResultBonusGold, 600);
    EXPECT_EQ(dungeon.PlayerGold, 600);
    EXPECT_EQ(dungeon.Stats->GoldFound, 640);
}

TEST_F(DungeonFlowTest, LastDungeonCompletesTheQuestForTheAchievements) {
    struct Case {
        const char* quest;
        int mode;
        const char* unlocked;  // null: none
    };
    const Case cases[] = {
        {"TheArena", GVConsts::GameModes::ModeNormal, AchievementConsts::QUEST_PRIMARY_CODE},
        {"TheLostRune", GVConsts::GameModes::ModeHardcore, AchievementConsts::QUEST_PRIMARY_HC_CODE},
        {"Tutorial", GVConsts::GameModes::ModeNormal, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quest);
        // Both records are emptied for each case, since an unlock left over from the previous
        // quest would show up in the codes of the next one.
        AchievementContext::UnlockedAchievements.clear();
        unlocked_.clear();
        PlayLastDungeonOf(c.quest, c.mode);
        // An ASSERT, because the checks below mean nothing if the dungeon was not confirmed.
        ASSERT_TRUE(GVContext::ConfirmDungeonStatus());
        std::vector<std::string> codes;
        for (const auto& achievement : AchievementContext::UnlockedAchievements) codes.push_back(achievement.Code);
        if (c.unlocked) {
            // Exactly two unlocks are expected, in either order: one for the dungeon and one for
            // the quest, whose code depends on the game mode.
            EXPECT_THAT(codes, ::testing::UnorderedElementsAre(AchievementConsts::DUNGEON_COMPLETED_CODE, c.unlocked));
            // The services know an achievement by its code with the prefix "deepward.".
            EXPECT_THAT(unlocked_, ::testing::Contains(std::string("deepward.") + c.unlocked));
        } else {
            // The tutorial does not even earn the achievement for a completed dungeon.
            EXPECT_TRUE(codes.empty());
        }
    }
}

TEST_F(DungeonFlowTest, StatisticsNeedAPlayingDungeon) {
    GVContext::StatsIncreaseTurns();  // no slot: nothing happens
    PlayLastDungeonOf("TheArena", GVConsts::GameModes::ModeNormal);
    GVContext::StatsIncreaseTurns();
    GVContext::StatsIncreaseDamageDone(7);
    GVContext::StatsIncreaseDamageTaken(3);
    GVContext::StatsIncreaseItemsFound();
    GVContext::StatsIncreaseItemsUsed();
    GVContext::StatsIncreaseSpellsUsed();
    const auto& stats = *GVContext::Slot->QuestStatus->PlayingDungeonStatus->Stats;
    // Still 1, so the call made before there was a slot was dropped and not carried over.
    EXPECT_EQ(stats.TotalTurns, 1);
    EXPECT_EQ(stats.DamageDone, 7);
    EXPECT_EQ(stats.DamageTaken, 3);
    EXPECT_EQ(stats.ItemsFound + stats.ItemsUsed + stats.SpellsUsed, 3);
    // A slot without a playing dungeon is the second case to survive: the call must return without
    // touching the null pointer.
    GVContext::Slot->QuestStatus->PlayingDungeonStatus = nullptr;
    GVContext::StatsIncreaseTurns();
}

} // namespace
