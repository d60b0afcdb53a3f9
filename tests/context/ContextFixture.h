/*
 * Gives context tests a controlled world: a fixed clock, English culture, and game services that
 * answer their callbacks at once and write unlocks and scores into vectors owned by the fixture.
 * The constructor installs clock, services and culture before it initializes the game context, and
 * the destructor undoes these process-wide settings before the members die. A test can also drop
 * the context and load it again halfway, to see what survives on disk.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoardScene.h"
#include "TempDataFolder.h"
#include "context/AchievementContext.h"
#include "core/lang/CultureContext.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "engine/services/GameServices.h"
#include "engine/time/Clock.h"

// Game services that record what the game reports to them.
class RecordingGameServices : public eng::GameServices {
public:
    // Borrowed from the fixture, so both vectors must outlive this object.
    std::vector<std::string>* Unlocked;
    std::vector<std::pair<std::string, int64_t>>* Scores;

    RecordingGameServices(std::vector<std::string>& unlocked, std::vector<std::pair<std::string, int64_t>>& scores)
        : Unlocked(&unlocked), Scores(&scores) {}

    void Initialize(const std::string&, const eng::Object*, Done done) override { done(true); }
    bool IsInitialized() const override { return true; }
    void Authenticate(const eng::Object*, Done done) override { done(true); }
    bool IsAuthenticated() const override { return true; }
    void RequestServerAccess(const eng::Object*, std::function<void(std::optional<std::string>)> done) override {
        done(std::nullopt);
    }
    void SignInWithCode(const std::string&, const eng::Object*, Done done) override { done(true); }
    void UnlockAchievement(const std::string& id) override { Unlocked->push_back(id); }
    void IncrementAchievement(const std::string&, int) override {}
    // Answers from the same vector UnlockAchievement fills, so a test that clears the vector also
    // makes the services forget the unlock.
    bool IsAchievementUnlocked(const std::string& id) const override {
        return std::find(Unlocked->begin(), Unlocked->end(), id) != Unlocked->end();
    }
    int AchievementSteps(const std::string&) const override { return 0; }
    void SubmitScore(const std::string& leaderboardId, int64_t score) override {
        Scores->emplace_back(leaderboardId, score);
    }
    void LoadTopScores(const std::string&, int, const eng::Object*,
                       std::function<void(std::vector<Score>)> done) override {
        done({});
    }
};

// A fresh data folder, an empty game context loaded from it, a fixed clock and recording game services.
class ContextTest : public ::testing::Test {
protected:
    // The data folder and both vectors are members, so they already exist when this body hands out
    // their addresses and loads the context.
    ContextTest() {
        eng::Clock::SetFixed(kStartTicks, 60);
        eng::GameServices::SetInstance(std::make_unique<RecordingGameServices>(unlocked_, scores_));
        CultureContext::SetDeviceLanguage("en_US.UTF-8");
        CultureContext::SetCurrentCulture("en");
        GVContext::Reset();
        AchievementContext::Load();
        GVContext::Initialize();
    }

    ~ContextTest() override {
        GVContext::Reset();
        QuestStatus::QuestLocator = nullptr;
        CultureContext::SetCurrentCulture({});
        // The recorder points into unlocked_ and scores_, which are destroyed after this body, so
        // it has to go first.
        eng::GameServices::SetInstance(nullptr);
        eng::Clock::SetSystem();
    }

    // Loads the context again from the data folder, as a restart of the game does.
    static void Restart() {
        // Achievements are emptied by hand before Initialize, so an unlock made earlier cannot
        // slip through in memory. Clock and services stay as they were.
        GVContext::Reset();
        AchievementContext::UnlockedAchievements.clear();
        AchievementContext::Stats = std::make_shared<AchievementStats>();
        GVContext::Initialize();
    }

    // The seconds are widened to 64 bits before the multiplication, because the product in ticks
    // would not fit an int.
    static constexpr int64_t kStartTicks =
        eng::Clock::UnixEpochTicks + int64_t{1767000000} * eng::Clock::TicksPerSecond;

    TempDataFolder folder_{"deepward-context-"};
    std::vector<std::string> unlocked_;
    std::vector<std::pair<std::string, int64_t>> scores_;
};
