#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class Object;

// The game-services platform: initialisation for an environment, the local player's sign-in, achievements and
// leaderboards. Results come back on the main thread; a callback given an owner is dropped when the owner is
// destroyed first. The local implementation works offline and keeps its state in the data folder
// ("services/gameservices.json"); its sign-in always succeeds.
class GameServices {
public:
    struct Score {
        std::string player;
        int64_t value = 0;
        int rank = 0;  // 1 is the best
    };
    using Done = std::function<void(bool success)>;

    virtual ~GameServices() = default;
    static GameServices& Instance();
    static void SetInstance(std::unique_ptr<GameServices> service);

    virtual void Initialize(const std::string& environment, const Object* owner, Done done) = 0;
    virtual bool IsInitialized() const = 0;
    // Signs the device's local player in.
    virtual void Authenticate(const Object* owner, Done done) = 0;
    virtual bool IsAuthenticated() const = 0;
    // A one-time code for server-side access (nullopt on failure). Secret: never log it.
    virtual void RequestServerAccess(const Object* owner, std::function<void(std::optional<std::string>)> done) = 0;
    // Signs in to the authentication service with such a code.
    virtual void SignInWithCode(const std::string& code, const Object* owner, Done done) = 0;

    virtual void UnlockAchievement(const std::string& id) = 0;
    // Adds steps to an incremental achievement.
    virtual void IncrementAchievement(const std::string& id, int steps) = 0;
    virtual bool IsAchievementUnlocked(const std::string& id) const = 0;
    virtual int AchievementSteps(const std::string& id) const = 0;

    // Submits a score; a leaderboard keeps each player's best (the highest).
    virtual void SubmitScore(const std::string& leaderboardId, int64_t score) = 0;
    // The best `count` scores, best first.
    virtual void LoadTopScores(const std::string& leaderboardId, int count, const Object* owner,
                               std::function<void(std::vector<Score>)> done) = 0;

    // The signed-in player's own score on the leaderboard, with its rank; none when the player has no score.
    virtual void LoadPlayerScore(const std::string& /*leaderboardId*/, const Object* /*owner*/,
                                 std::function<void(std::optional<Score>)> done) {
        if (done) done(std::nullopt);
    }

    // Opens the services' own achievements or leaderboard screen; false when the services have none (the local
    // ones: the game's own screens show what they keep).
    virtual bool ShowAchievements() { return false; }
    virtual bool ShowLeaderboard(const std::string& /*leaderboardId*/) { return false; }
};

} // namespace eng
