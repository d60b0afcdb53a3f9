#include "core/records/LeaderboardsLocal.h"

#include <algorithm>
#include <exception>

#include "core/LogHelper.h"
#include "core/storage/ObjectHelper.h"
#include "core/storage/StorageEngine.h"

std::shared_ptr<LeaderboardsLocal> LeaderboardsLocal::Load() {
    try {
        if (StorageEngine::FileExists(PREF_FOLDER, PREF_NAME)) {
            auto store = ObjectHelper<LeaderboardsLocal>::JSonDeserialize(StorageEngine::ReadFile(PREF_FOLDER, PREF_NAME));
            if (store) return store;
        }
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Leader Load Error: ") + error.what());
    }
    return std::make_shared<LeaderboardsLocal>();
}

void LeaderboardsLocal::Save() const {
    try {
        StorageEngine::WriteFile(PREF_FOLDER, PREF_NAME, ObjectHelper<LeaderboardsLocal>::JSonSerialize(*this));
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Leader Save Error: ") + error.what());
    }
}

void LeaderboardsLocal::ReportScore(const std::string& leaderboardId, int64_t value) {
    try {
        const auto entry = std::find_if(Scores.begin(), Scores.end(),
                                        [&](const auto& score) { return score.LeaderboardId == leaderboardId; });
        if (entry == Scores.end()) {
            Scores.push_back({leaderboardId, value, DateTime::Now()});
        } else if (value >= entry->ScoreValue) {
            entry->ScoreValue = value;
            entry->ScoreTime = DateTime::Now();
        }
        Save();
    } catch (const std::exception& error) {
        LogHelper::LogDebug(std::string("Error: ") + error.what());
    }
}

const LeaderboardsLocalScore* LeaderboardsLocal::GetScore(const std::string& leaderboardId) const {
    for (const auto& score : Scores)
        if (score.LeaderboardId == leaderboardId) return &score;
    return nullptr;
}
