#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QuestSystemQuest;

// Maps the built-in quests to their game-services leaderboards and reports scores, keeping the local best too.
class LeaderboardsHelper {
public:
    using ReportCallback = std::function<void(bool succeeded)>;

    LeaderboardsHelper() = delete;

    // The leaderboard of the quest, by its exact file name; none for the tutorial and downloaded quests.
    static std::optional<std::string> GetLeaderboardId(const QuestSystemQuest& quest);
    // The game services' own view of the leaderboard; false when they have none.
    static bool ShowLeaderboard(const std::string& leaderboardId);
    // Records the score locally (a failure there is logged and does not stop the report), then reports it to the
    // game services; the callback gets whether that report succeeded.
    static void ReportScore(int64_t score, const std::string& leaderboardId, const ReportCallback& callback);
};
