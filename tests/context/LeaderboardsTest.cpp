/*
 * Covers the way of a score: from a quest to its leaderboard id, into the local best list and its
 * file, and on to the game services. The storage tests compare the object in memory with a fresh
 * load from disk, and they move the fixed clock by hand to tell one score time from another. The
 * services are the fixture's recorder, so a submitted score can be read back from scores_.
 */
#include "ContextFixture.h"
#include "core/LeaderboardsConsts.h"
#include "context/LeaderboardsHelper.h"
#include "core/records/LeaderboardsLocal.h"
#include "context/QuestSystemQuest.h"
#include "core/storage/StorageEngine.h"

namespace {

class LeaderboardsTest : public ContextTest {};

TEST_F(LeaderboardsTest, QuestsMapToTheirLeaderboards) {
    using Ids = LeaderboardsConsts::LeaderboardIds;
    // File names are matched with their case, so "thearena" has no leaderboard. The tutorial and
    // quests outside the table have none either, which shows as nullopt.
    const std::pair<const char*, const char*> cases[] = {
        {"Aworldindanger", Ids::AWorldInDanger}, {"Latorreoscura", Ids::TheDarkTower}, {"TheArena", Ids::TheArena},
        {"TheLostRune", Ids::TheLostRune},       {"TheLostTreasure", Ids::TheLostTreasure},
        {"Tutorial", nullptr},                   {"thearena", nullptr},
        {"DL_abc", nullptr},
    };
    for (const auto& [fileName, id] : cases) {
        QuestSystemQuest quest;
        quest.FileName = fileName;
        const auto found = LeaderboardsHelper::GetLeaderboardId(quest);
        EXPECT_EQ(found, id ? std::optional<std::string>(id) : std::nullopt) << fileName;
    }
}

TEST_F(LeaderboardsTest, LocalBestKeepsTheHighestAndRewritesTheFile) {
    // Loads from disk on each call, so it shows what was written and not what the object still
    // holds in memory.
    const auto stored = [] { return LeaderboardsLocal::Load()->GetScore("board")->ScoreValue; };
    LeaderboardsLocal local;
    local.ReportScore("board", 1000);
    const DateTime first = local.GetScore("board")->ScoreTime;
    // The clock stands still otherwise, and a refreshed score time would equal the first one.
    eng::Clock::Advance(60);
    // With the file gone, the 1000 read back below can only come from a write made by the lower
    // report of 900.
    StorageEngine::DeleteFile(LeaderboardsLocal::PREF_FOLDER, LeaderboardsLocal::PREF_NAME);
    local.ReportScore("board", 900);
    EXPECT_EQ(stored(), 1000) << "a lower score is not kept, but the file is written";
    EXPECT_EQ(local.GetScore("board")->ScoreTime, first);
    local.ReportScore("board", 1000);
    EXPECT_EQ(stored(), 1000);
    EXPECT_NE(local.GetScore("board")->ScoreTime, first) << "an equal score refreshes the time";
    local.ReportScore("other", 5);
    // A second leaderboard is added beside the first and does not replace it.
    EXPECT_EQ(LeaderboardsLocal::Load()->Scores.size(), 2u);
}

TEST_F(LeaderboardsTest, DamagedFileGivesAnEmptyStoreThatWritesAgain) {
    // Invalid JSON, so loading fails at parsing. The player must still get a usable store and not
    // an exception.
    StorageEngine::WriteFile(LeaderboardsLocal::PREF_FOLDER, LeaderboardsLocal::PREF_NAME, "{broken");
    auto local = LeaderboardsLocal::Load();
    EXPECT_TRUE(local->Scores.empty());
    local->ReportScore("board", 7);
    EXPECT_EQ(LeaderboardsLocal::Load()->GetScore("board")->ScoreValue, 7);
    // What the player had is kept beside the fresh file.
    EXPECT_EQ(StorageEngine::ReadFile(LeaderboardsLocal::PREF_FOLDER, std::string(LeaderboardsLocal::PREF_NAME) + ".damaged"),
              "{broken");
}

TEST_F(LeaderboardsTest, ReportGoesLocalThenToTheServices) {
    bool reported = false;
    // The recorder has no callback for scores, so the answer comes from the helper, and it has to
    // come before the call returns for the next check to hold.
    LeaderboardsHelper::ReportScore(1234, LeaderboardsConsts::LeaderboardIds::TheArena, [&](bool ok) { reported = ok; });
    EXPECT_TRUE(reported);
    ASSERT_EQ(scores_.size(), 1u);
    EXPECT_EQ(scores_[0].second, 1234);
    // The same score must also be in the local list the context holds, under the same leaderboard
    // id.
    EXPECT_EQ(GVContext::LeaderboardsLocalScores->GetScore(LeaderboardsConsts::LeaderboardIds::TheArena)->ScoreValue,
              1234);
}

} // namespace
