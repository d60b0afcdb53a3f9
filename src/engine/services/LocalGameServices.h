/*
 * Declares the offline game services, whose achievements and scores live in one JSON value that is
 * loaded on construction and saved after changes.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "engine/services/GameServices.h"

namespace eng {

// The offline game services (see GameServices).
class LocalGameServices final : public GameServices {
public:
    // Reads the saved state from disk, so creating the service costs a file access.
    LocalGameServices();

    void Initialize(const std::string& environment, const Object* owner, Done done) override;
    // True only once the task posted by Initialize has run.
    bool IsInitialized() const override { return initialized_; }
    void Authenticate(const Object* owner, Done done) override;
    bool IsAuthenticated() const override { return authenticated_; }
    void RequestServerAccess(const Object* owner, std::function<void(std::optional<std::string>)> done) override;
    void SignInWithCode(const std::string& code, const Object* owner, Done done) override;

    void UnlockAchievement(const std::string& id) override;
    void IncrementAchievement(const std::string& id, int steps) override;
    bool IsAchievementUnlocked(const std::string& id) const override;
    // An unknown id gives 0 and adds no entry.
    int AchievementSteps(const std::string& id) const override;

    void SubmitScore(const std::string& leaderboardId, int64_t score) override;
    void LoadTopScores(const std::string& leaderboardId, int count, const Object* owner,
                       std::function<void(std::vector<Score>)> done) override;
    void LoadPlayerScore(const std::string& leaderboardId, const Object* owner,
                         std::function<void(std::optional<Score>)> done) override;

    // Also the JSON key under which scores are stored, so changing it would cut players off from
    // their saved bests.
    static constexpr const char* kPlayerName = "Local player";

private:
    // Writes the whole document; a method that changes state_ must call it or the change is lost
    // on exit.
    void Save() const;
    // Every score of the leaderboard, best first, ranked from 1.
    std::vector<Score> RankedScores(const std::string& leaderboardId);
    bool initialized_ = false;
    bool authenticated_ = false;
    // Holds "achievements" and "leaderboards", both objects whose entries are objects too. The
    // const queries rely on that shape, so new code must preserve it.
    nlohmann::json state_;
};

} // namespace eng
