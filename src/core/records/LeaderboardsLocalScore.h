#pragma once
#include <cstdint>
#include <string>

#include "core/lang/DateTime.h"

// The local best score of one leaderboard.
class LeaderboardsLocalScore {
public:
    std::string LeaderboardId;
    int64_t ScoreValue = 0;
    DateTime ScoreTime;  // local time of the best score

    template <class V>
    void Fields(V& v) {
        v("LeaderboardId", LeaderboardId);
        v("ScoreValue", ScoreValue);
        v("ScoreTime", ScoreTime);
    }
};
