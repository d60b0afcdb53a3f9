#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/records/LeaderboardsLocalScore.h"

// The player's own best score per leaderboard, "settings"/"xlocscrs", shown without the game services.
class LeaderboardsLocal {
public:
    static constexpr const char* PREF_FOLDER = "settings";
    static constexpr const char* PREF_NAME = "xlocscrs";

    std::vector<LeaderboardsLocalScore> Scores;

    // A new empty store when the file is missing, holds null or cannot be read (logged, the file kept as
    // "xlocscrs.damaged").
    static std::shared_ptr<LeaderboardsLocal> Load();
    // Writes the file; a failure is logged.
    void Save() const;
    // Keeps the score when it is at least the stored best (refreshing its time), then saves in every case.
    void ReportScore(const std::string& leaderboardId, int64_t value);
    // The stored entry of that leaderboard, or null.
    const LeaderboardsLocalScore* GetScore(const std::string& leaderboardId) const;

    template <class V>
    void Fields(V& v) {
        v("Scores", Scores);
    }
};
