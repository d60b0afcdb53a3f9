/*
 * Drives the static achievement state from the outside: hooks raise counters in
 * AchievementContext::Stats, a counter that reaches its limit adds to UnlockedAchievements, and
 * the fixture's unlocked_ list receives what is reported to the game services. AchievementHelper
 * is then asked for progress, texts, points and order based on that same state. Counts add up
 * within a test, so the order of calls decides what each expectation sees. The storage tests also
 * go through the encrypted files, by restarting or by loading damaged content.
 */
#include "ContextFixture.h"
#include "characters/Enemy.h"
#include "core/AchievementConsts.h"
#include "context/AchievementHelper.h"
#include "core/storage/EncryptionHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "context/QuestStatus.h"
#include "core/storage/StorageEngine.h"

namespace {

using AC = AchievementConsts;

class AchievementsTest : public ContextTest {
protected:
    static std::vector<std::string> UnlockedCodes() {
        std::vector<std::string> codes;
        for (const auto& achievement : AchievementContext::UnlockedAchievements) codes.push_back(achievement.Code);
        return codes;
    }
};

TEST_F(AchievementsTest, HooksUnlockAtTheirLimits) {
    // The table holds only hooks that take no argument and count one per call. GoldFound takes an
    // amount, so it is checked separately below.
    struct Case {
        const char* code;
        void (*hook)();
        int limit;
    };
    const Case cases[] = {
        {AC::DICE_ROLLED_CODE, &AchievementContext::DiceRolled, AC::DICE_ROLLED_LIMIT},
        {AC::TRAPS_DISCOVERED_CODE, &AchievementContext::TrapDiscovered, AC::TRAPS_DISCOVERED_LIMIT},
        {AC::TRAPS_ARMED_CODE, &AchievementContext::TrapArmed, AC::TRAPS_ARMED_LIMIT},
        {AC::TRAPS_DISARMED_CODE, &AchievementContext::TrapDisarmed, AC::TRAPS_DISARMED_LIMIT},
        {AC::SPELLS_CASTED_CODE, &AchievementContext::SpellCasted, AC::SPELLS_CASTED_LIMIT},
        {AC::ITEMS_SEARCHED_CODE, &AchievementContext::ItemSearched, AC::ITEMS_SEARCHED_LIMIT},
        {AC::ITEMS_EMPTY_CODE, &AchievementContext::EmptyItemFound, AC::ITEMS_EMPTY_LIMIT},
    };
    for (const auto& c : cases) {
        // Starting at 1 makes limit - 1 calls: with a limit of 10 the hook runs nine times and the
        // achievement must still be locked, then the tenth call unlocks it.
        for (int i = 1; i < c.limit; ++i) c.hook();
        EXPECT_FALSE(AchievementContext::IsAchievementUnlocked(c.code)) << c.code;
        c.hook();
        EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(c.code)) << c.code;
        EXPECT_EQ(AchievementHelper::GetAchievementPercentComplete(c.code), 100) << c.code;
    }
    // The amounts add up across calls, so limit - 1 followed by 1 lands exactly on the limit.
    AchievementContext::GoldFound(AC::GOLD_FOUND_LIMIT - 1);
    EXPECT_FALSE(AchievementContext::IsAchievementUnlocked(AC::GOLD_FOUND_CODE));
    AchievementContext::GoldFound(1);
    EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(AC::GOLD_FOUND_CODE));
    // Seven table rows plus gold make eight reports. An extra unlock caused by one of these hooks,
    // or a repeated report, would break the count.
    EXPECT_EQ(unlocked_.size(), std::size(cases) + 1) << "every unlock is reported to the game services";
    // Reports arrive in unlock order, so the first belongs to the first table row. The reported id
    // is the code with a prefix.
    EXPECT_EQ(unlocked_.front(), std::string("deepward.") + AC::DICE_ROLLED_CODE);
}

TEST_F(AchievementsTest, KillsOfEvokedCreaturesCountTwice) {
    Enemy evoked;
    // A non-empty EvokerCharId is the only difference between the two enemies, and it is what
    // makes a kill count as evoked.
    evoked.EvokerCharId = "hero-1";
    Enemy plain;
    for (int i = 0; i < AC::KILLED_EVOKED_LIMIT; ++i) AchievementContext::EnemyKilled(evoked);
    EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(AC::KILLED_EVOKED_CODE));
    EXPECT_EQ(AchievementContext::Stats->creaturesKilled, AC::KILLED_EVOKED_LIMIT);
    // The loop starts at the evoked limit because those kills already raised creaturesKilled. Only
    // the remainder up to the low limit is added, which keeps the total exactly on that limit.
    for (int i = AC::KILLED_EVOKED_LIMIT; i < AC::KILLED_CREATURES_LOW_LIMIT; ++i) AchievementContext::EnemyKilled(plain);
    EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(AC::KILLED_CREATURES_LOW_CODE));
    EXPECT_FALSE(AchievementContext::IsAchievementUnlocked(AC::KILLED_CREATURES_MED_CODE));
    // Plain kills raise only the general counter, so the evoked count stays where the first loop
    // left it.
    EXPECT_EQ(AchievementContext::Stats->evokedCreaturesKilled, AC::KILLED_EVOKED_LIMIT);
    EXPECT_EQ(AchievementHelper::GetAchievementValues(AC::KILLED_CREATURES_MED_CODE),
              std::make_pair(int64_t{AC::KILLED_CREATURES_LOW_LIMIT}, int64_t{AC::KILLED_CREATURES_MED_LIMIT}));
    // The percentage is the current value against the medium limit; the low limit reached here is
    // a quarter of it.
    EXPECT_EQ(AchievementHelper::GetAchievementPercentComplete(AC::KILLED_CREATURES_MED_CODE), 25);
}

TEST_F(AchievementsTest, UnlockedListAndStatisticsPersistEncryptedAndSurviveARestart) {
    AchievementContext::UnlockAchievment(AC::QUEST_PRIMARY_CODE);
    // Read before any SaveStats call: the unlock itself has to write the list to disk.
    const auto written = StorageEngine::ReadFileBytes(AchievementContext::PREF_FOLDER, AchievementContext::PREF_ACHS_NAME);
    AchievementContext::UnlockAchievment(AC::QUEST_PRIMARY_CODE);
    EXPECT_EQ(AchievementContext::UnlockedAchievements.size(), 1u);
    EXPECT_EQ(unlocked_.size(), 1u) << "a second unlock reports nothing";

    // The raw bytes are copied into a string only so that the code can be searched for in them.
    const std::string plain(written.begin(), written.end());
    EXPECT_EQ(plain.find(AC::QUEST_PRIMARY_CODE), std::string::npos) << "the file is not plain JSON";
    EXPECT_NE(EncryptionHelper::DecryptFromBytes_AesToString(written).find(AC::QUEST_PRIMARY_CODE), std::string::npos);

    AchievementContext::DiceRolled();
    AchievementContext::SaveStats();
    AchievementContext::TrapArmed();  // counted after the last save: lost with the restart
    // Everything expected below has to come from the files. The dice roll was saved and returns as
    // 1, while the trap count falls back to 0.
    Restart();
    EXPECT_EQ(AchievementContext::UnlockedAchievements.size(), 1u);
    EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(AC::QUEST_PRIMARY_CODE));
    EXPECT_EQ(AchievementContext::UnlockedAchievements[0].Title, "Quest completed");
    EXPECT_EQ(AchievementContext::Stats->diceRolled, 1);
    EXPECT_EQ(AchievementContext::Stats->trapsArmed, 0);
}

TEST_F(AchievementsTest, DamagedFilesLoadAsEmpty) {
    // Two kinds of damage are covered: this file cannot be decrypted, while the statistics file
    // decrypts to well-formed JSON whose diceRolled is text instead of a number.
    StorageEngine::WriteFile(AchievementContext::PREF_FOLDER, AchievementContext::PREF_ACHS_NAME, "not encrypted");
    StorageEngine::WriteFile(AchievementContext::PREF_FOLDER, AchievementContext::PREF_STATS_NAME,
                             EncryptionHelper::EncryptToBytes_Aes(std::string_view("{\"diceRolled\": \"many\"}")));
    AchievementContext::Load();
    EXPECT_TRUE(AchievementContext::UnlockedAchievements.empty());
    EXPECT_EQ(AchievementContext::Stats->diceRolled, 0);
    // Both are kept before the next unlock or count writes fresh files over them.
    AchievementContext::DiceRolled();
    AchievementContext::SaveStats();
    const std::string folder = AchievementContext::PREF_FOLDER;
    EXPECT_EQ(StorageEngine::ReadFile(folder, std::string(AchievementContext::PREF_ACHS_NAME) + ".damaged"),
              "not encrypted");
    // Only existence is checked here, since the kept statistics are encrypted bytes rather than
    // readable text.
    EXPECT_TRUE(StorageEngine::FileExists(folder, std::string(AchievementContext::PREF_STATS_NAME) + ".damaged"));
}

TEST_F(AchievementsTest, DungeonAndPurchaseHooks) {
    QuestStatus tutorial;
    tutorial.QuestSystemFileName = "Tutorial";
    QuestStatus arena;
    arena.QuestSystemFileName = "TheArena";
    const DungeonStatus dungeon;
    // Finishing a Tutorial dungeon must not unlock anything, so this call has to precede the arena
    // one, which does.
    AchievementContext::DungeonCompleted(tutorial, dungeon);
    EXPECT_FALSE(AchievementContext::IsAchievementUnlocked(AC::DUNGEON_COMPLETED_CODE));
    AchievementContext::DungeonCompleted(arena, dungeon);
    EXPECT_TRUE(AchievementContext::IsAchievementUnlocked(AC::DUNGEON_COMPLETED_CODE));

    // The copy differs from the arena quest only in the download flag.
    QuestStatus downloaded = arena;
    downloaded.IsDownloadedQuest = true;
    AchievementContext::QuestCompleted(downloaded, GVConsts::GameModes::ModeNormal, {});
    EXPECT_FALSE(AchievementContext::IsAchievementUnlocked(AC::QUEST_PRIMARY_CODE)) << "downloaded quests do not count";
}

TEST_F(AchievementsTest, ListTextsPointsAndIcons) {
    // The culture is set before the texts are requested, and it also governs number grouping:
    // German writes 100.000 with a dot.
    GVContext::SetCurrentCulture("de");
    EXPECT_EQ(AchievementHelper::GetAchievementDescription(AC::GOLD_SPENT_CODE), "Gib 100.000 Gold für Ausrüstung aus.");
    EXPECT_EQ(AchievementHelper::GetAchievementDescription(AC::DUNGEON_COMPLETED_CODE), "Schließe ein Verlies ab.");
    // An unknown code is answered with fallbacks instead of an error: the code between asterisks
    // as title, 5 points, zero progress and no services id.
    EXPECT_EQ(AchievementHelper::GetAchievementTitle("gv3_unknown"), "*gv3_unknown*");
    EXPECT_EQ(AchievementHelper::GetPointsForAchievement("gv3_unknown"), 5);
    EXPECT_EQ(AchievementHelper::GetAchievementValues("gv3_unknown"), std::make_pair(int64_t{0}, int64_t{0}));
    EXPECT_FALSE(AchievementHelper::GetServicesAchievementId("gv3_unknown"));
    EXPECT_EQ(AchievementHelper::GetPointsForAchievement(AC::KILLED_BOSS5_CODE), 100);
    EXPECT_EQ(AchievementHelper::GetAchievementIcon(AC::KILLED_EVOKED_CODE), "char-enemy-skeleton_wizard-icon");

    // Achieved items come first; a first item that is achieved lands after the others that moved.
    AchievementContext::UnlockAchievment(AC::KILLED_EVOKED_CODE);
    AchievementContext::UnlockAchievment(AC::GOLD_SPENT_CODE);
    AchievementContext::UnlockAchievment(AC::KILLED_BOSS5_CODE);
    const auto list = AchievementHelper::GetAchievementsList();
    // An assertion that stops the test, because the indexed reads below need the entries to exist.
    ASSERT_EQ(list.size(), 31u);
    // The unlock order was evoked, gold, boss, yet the list gives gold, boss, evoked, so the
    // position does not follow the time of unlocking.
    EXPECT_EQ(list[0].Code, AC::GOLD_SPENT_CODE);
    EXPECT_EQ(list[1].Code, AC::KILLED_BOSS5_CODE);
    EXPECT_EQ(list[2].Code, AC::KILLED_EVOKED_CODE);
    EXPECT_TRUE(list[2].IsAchieved);
    EXPECT_FALSE(list[3].IsAchieved);
    EXPECT_EQ(list[3].Code, AC::KILLED_CREATURES_LOW_CODE);
}

} // namespace
