/*
 * Keeps one best score per leaderboard id in a local file. ReportScore updates the list in memory
 * and writes it through Save, GetScore looks an entry up, and failures to write are logged rather
 * than passed to the caller.
 */
#include "core/records/LeaderboardsLocal.h"

#include <algorithm>
#include <exception>

#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/RecordFile.h"
#include "core/storage/StorageEngine.h"

std::shared_ptr<LeaderboardsLocal> LeaderboardsLocal::Load() {
    // A file that cannot be read is kept as ".damaged" before the next score writes a fresh one.
    auto store = RecordFile<LeaderboardsLocal>::Load(PREF_FOLDER, PREF_NAME, false, &LogHelper::LogDebugError,
                                                     "Leader Load Error: ");
    return store ? store : std::make_shared<LeaderboardsLocal>();
}

void LeaderboardsLocal::Save() const {
    try {
        // Serialising sits inside the try as well, so an error there is logged like a failed
        // write.
        StorageEngine::WriteFile(PREF_FOLDER, PREF_NAME, ObjectHelper<LeaderboardsLocal>::JSonSerialize(*this));
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Leader Save Error: ") + error.what());
    }
}

void LeaderboardsLocal::ReportScore(const std::string& leaderboardId, int64_t value) {
    try {
        const auto entry = std::find_if(Scores.begin(), Scores.end(),
                                        [&](const auto& score) { return score.LeaderboardId == leaderboardId; });
        // The first score of a leaderboard is stored whatever its value, even 0 or below.
        if (entry == Scores.end()) {
            Scores.push_back({leaderboardId, value, DateTime::Now()});
        } else if (value >= entry->ScoreValue) {
            // A tie gets here too: with 500 stored, another 500 renews the time, while 499 changes
            // neither value nor time.
            entry->ScoreValue = value;
            entry->ScoreTime = DateTime::Now();
        }
        Save();
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
    }
}

// The pointer leads into Scores, so use it before the next ReportScore: an added entry can move
// the whole vector.
const LeaderboardsLocalScore* LeaderboardsLocal::GetScore(const std::string& leaderboardId) const {
    for (const auto& score : Scores)
        if (score.LeaderboardId == leaderboardId) return &score;
    return nullptr;
}
