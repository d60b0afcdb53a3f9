#pragma once
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "board/LevelPrefabs.h"
#include "board/ParticlesPrefabs.h"
#include "context/AchievementContext.h"
#include "core/lang/CultureContext.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "engine/core/DataFolder.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/services/GameServices.h"
#include "engine/time/Clock.h"

// Game services that record what the game reports to them.
class RecordingGameServices : public eng::GameServices {
public:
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
    ContextTest() {
        std::random_device seed;
        folder_ = std::filesystem::temp_directory_path() / ("deepward-context-" + std::to_string(seed()));
        std::filesystem::create_directories(folder_);
        eng::DataFolder::SetOverride(folder_);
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
        eng::GameServices::SetInstance(nullptr);
        eng::Clock::SetSystem();
        eng::DataFolder::ClearOverride();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Loads the context again from the data folder, as a restart of the game does.
    static void Restart() {
        GVContext::Reset();
        AchievementContext::UnlockedAchievements.clear();
        AchievementContext::Stats = std::make_shared<AchievementStats>();
        GVContext::Initialize();
    }

    // What a level needs to build on the board: the game scene's catalogues of pieces and particles, and a camera
    // looking straight down.
    static void CreateBoardScene() {
        eng::GameObject* scene = eng::GameObject::Create("GameScene");
        scene->AddComponent<LevelPrefabs>();
        scene->AddComponent<ParticlesPrefabs>();
        eng::CameraModeConfig topDown;
        topDown.Mode = 1;
        eng::GameObject::Create("Camera")->AddComponent<eng::CameraRig>()->AddMode(topDown);
    }

    static constexpr int64_t kStartTicks =
        eng::Clock::UnixEpochTicks + int64_t{1767000000} * eng::Clock::TicksPerSecond;

    std::filesystem::path folder_;
    std::vector<std::string> unlocked_;
    std::vector<std::pair<std::string, int64_t>> scores_;
};
