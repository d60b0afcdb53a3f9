/*
 * Finds a quest's leaderboard id in a fixed table, and shows a leaderboard or reports a score by
 * that id. A report goes to the local scores first and then to the game services, each attempt
 * guarded on its own. GVContext::LeaderboardsLocalScores must be set before a score is reported.
 */
#include "context/LeaderboardsHelper.h"

#include <exception>

#include "context/GVContext.h"
#include "core/GVConsts.h"
#include "core/LeaderboardsConsts.h"
#include "core/records/LeaderboardsLocal.h"
#include "core/LogHelper.h"
#include "context/QuestSystemQuest.h"
#include "engine/services/GameServices.h"

namespace {

struct QuestLeaderboard {
    // Held by reference, so the string must outlive the table.
    const std::string& QuestFileName;
    const char* LeaderboardId;
};

const QuestLeaderboard kQuestLeaderboards[] = {
    {GVConsts::Quests::Aworldindanger, LeaderboardsConsts::LeaderboardIds::AWorldInDanger},
    {GVConsts::Quests::Latorreoscura, LeaderboardsConsts::LeaderboardIds::TheDarkTower},
    {GVConsts::Quests::TheArena, LeaderboardsConsts::LeaderboardIds::TheArena},
    {GVConsts::Quests::TheLostRune, LeaderboardsConsts::LeaderboardIds::TheLostRune},
    {GVConsts::Quests::TheLostTreasure, LeaderboardsConsts::LeaderboardIds::TheLostTreasure},
};

} // namespace

std::optional<std::string> LeaderboardsHelper::GetLeaderboardId(const QuestSystemQuest& quest) {
    // The comparison is exact: a difference in case or spaces means no leaderboard.
    for (const auto& entry : kQuestLeaderboards)
        if (entry.QuestFileName == quest.FileName) return entry.LeaderboardId;
    return std::nullopt;
}

// The local services have no leaderboard screen of their own; the game's leaderboard window shows the scores.
bool LeaderboardsHelper::ShowLeaderboard(const std::string& leaderboardId) {
    LogHelper::LogDebug("Show leaderboard: " + leaderboardId);
    return eng::GameServices::Instance().ShowLeaderboard(leaderboardId);
}

void LeaderboardsHelper::ReportScore(int64_t score, const std::string& leaderboardId, const ReportCallback& callback) {
    try {
        GVContext::LeaderboardsLocalScores->ReportScore(leaderboardId, score);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error reporting local score: ") + error.what());
    }
    // Declared after the local attempt, so only an exception from SubmitScore turns it false;
    // nothing else about the submission is looked at.
    bool succeeded = true;
    try {
        eng::GameServices::Instance().SubmitScore(leaderboardId, score);
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error reporting score: ") + error.what());
        succeeded = false;
    }
    // An empty callback is allowed. It runs outside both try blocks, so an exception it throws
    // reaches the caller.
    if (callback) callback(succeeded);
}
