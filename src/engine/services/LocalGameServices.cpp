/*
 * Provides achievements, leaderboards and sign-in offline from one JSON document held in memory.
 * The constructor loads the document and repairs its shape; methods that change it write the whole
 * of it back. Plain queries read memory directly, while results with a callback go through
 * Tasks::PostFor with the caller's owner. The initialised and signed-in flags are not saved, so
 * they start false in every new instance.
 */
#include "engine/services/LocalGameServices.h"

#include <algorithm>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "engine/platform/Tasks.h"
#include "engine/services/ServiceSlot.h"

namespace eng {
namespace {
std::filesystem::path StateFile() { return DataFolder::Root() / "services" / "gameservices.json"; }

// Returns the child under the key, creating it if absent and replacing a value of another type
// with an empty object. The reference points into the parent, so writing through it changes state_
// itself.
nlohmann::json& ObjectAt(nlohmann::json& parent, const std::string& key) {
    auto& child = parent[key];
    if (!child.is_object()) child = nlohmann::json::object();
    return child;
}
} // namespace

GameServices& GameServices::Instance() { return ServiceSlot<GameServices, LocalGameServices>::Get(); }
void GameServices::SetInstance(std::unique_ptr<GameServices> service) {
    ServiceSlot<GameServices, LocalGameServices>::Set(std::move(service));
}

LocalGameServices::LocalGameServices() : state_(Files::ReadJsonObject(StateFile())) {
    // A hand-edited file with the wrong shapes starts those parts afresh rather than failing later.
    for (const char* part : {"achievements", "leaderboards"}) {
        // Both parts must exist from here on: the const queries index state_ with operator[],
        // which nlohmann::json does not permit for a missing key on a const value.
        auto& all = ObjectAt(state_, part);
        for (auto it = all.begin(); it != all.end(); ++it)
            if (!it->is_object()) *it = nlohmann::json::object();
    }
}

void LocalGameServices::Save() const { Files::WriteJson(StateFile(), state_); }

void LocalGameServices::Initialize(const std::string&, const Object* owner, Done done) {
    Tasks::PostFor(owner, [this, done] {
        // The flag changes inside the task, so IsInitialized stays false until the task runs, not
        // merely until Initialize returns.
        initialized_ = true;
        if (done) done(true);
    });
}

void LocalGameServices::Authenticate(const Object* owner, Done done) {
    Tasks::PostFor(owner, [this, done] {
        authenticated_ = true;
        if (done) done(true);
    });
}

void LocalGameServices::RequestServerAccess(const Object* owner,
                                            std::function<void(std::optional<std::string>)> done) {
    Tasks::PostFor(owner, [this, done] {
        // The flag is read when the task runs, so a sign-in that completes after the request still
        // counts.
        if (done) done(authenticated_ ? std::optional<std::string>(Uuid::NewSecretV4()) : std::nullopt);
    });
}

void LocalGameServices::SignInWithCode(const std::string& code, const Object* owner, Done done) {
    // The result is fixed at call time and depends only on the code being non-empty;
    // authenticated_ is left as it was.
    Tasks::PostFor(owner, [done, ok = !code.empty()] {
        if (done) done(ok);
    });
}

void LocalGameServices::UnlockAchievement(const std::string& id) {
    auto& entry = ObjectAt(state_["achievements"], id);
    // Unlocking again returns early and spares a file write.
    if (entry.value("unlocked", false)) return;
    entry["unlocked"] = true;
    Save();
}

void LocalGameServices::IncrementAchievement(const std::string& id, int steps) {
    // Zero and negative steps are ignored before an entry is created, so they cannot lower a
    // total. Adding 3 and then 2 stores 5.
    if (steps <= 0) return;
    auto& entry = ObjectAt(state_["achievements"], id);
    entry["steps"] = entry.value("steps", 0) + steps;
    Save();
}

bool LocalGameServices::IsAchievementUnlocked(const std::string& id) const {
    const auto& all = state_["achievements"];
    // contains must come first, since indexing a const value needs an existing key. value() throws
    // on anything but an object, which the constructor's repair and ObjectAt rule out.
    return all.contains(id) && all[id].value("unlocked", false);
}

int LocalGameServices::AchievementSteps(const std::string& id) const {
    const auto& all = state_["achievements"];
    return all.contains(id) ? all[id].value("steps", 0) : 0;
}

void LocalGameServices::SubmitScore(const std::string& leaderboardId, int64_t score) {
    auto& board = ObjectAt(state_["leaderboards"], leaderboardId);
    // With 120 stored, submitting 100 or 120 changes nothing and 150 replaces it. A stored value
    // that is not an integer is overwritten.
    if (board.contains(kPlayerName) && board[kPlayerName].is_number_integer() &&
        board[kPlayerName].get<int64_t>() >= score)
        return;
    board[kPlayerName] = score;
    Save();
}

// Skips entries that are not integers, sorts the rest from highest to lowest and numbers them by
// position. Equal scores get different ranks: 300, 200, 200 become 1, 2, 3, and the order within
// the tie is unspecified.
std::vector<GameServices::Score> LocalGameServices::RankedScores(const std::string& leaderboardId) {
    std::vector<Score> scores;
    if (const auto& boards = state_["leaderboards"]; boards.contains(leaderboardId))
        for (const auto& item : boards[leaderboardId].items())
            if (item.value().is_number_integer()) scores.push_back({item.key(), item.value().get<int64_t>(), 0});
    std::sort(scores.begin(), scores.end(), [](const Score& a, const Score& b) { return a.value > b.value; });
    for (size_t i = 0; i < scores.size(); ++i) scores[i].rank = static_cast<int>(i) + 1;
    return scores;
}

void LocalGameServices::LoadTopScores(const std::string& leaderboardId, int count, const Object* owner,
                                      std::function<void(std::vector<Score>)> done) {
    std::vector<Score> scores = RankedScores(leaderboardId);
    // A negative count means no limit, and zero gives an empty list.
    if (count >= 0 && scores.size() > static_cast<size_t>(count)) scores.resize(count);
    // The list is captured by value, so scores submitted before the task runs do not appear in it.
    Tasks::PostFor(owner, [done, scores] {
        if (done) done(scores);
    });
}

void LocalGameServices::LoadPlayerScore(const std::string& leaderboardId, const Object* owner,
                                        std::function<void(std::optional<Score>)> done) {
    std::optional<Score> own;
    // The search covers the full ranking, so the rank is the player's true position; without an
    // entry, own stays empty.
    for (const Score& score : RankedScores(leaderboardId))
        if (score.player == kPlayerName) own = score;
    Tasks::PostFor(owner, [done, own] {
        if (done) done(own);
    });
}

} // namespace eng
