#include <gtest/gtest.h>

#include <algorithm>

#include "board/Level.h"
#include "board/LevelHelper.h"
#include "characters/Enemy.h"
#include "TempDataFolder.h"
#include "core/records/EditorLevelInfo.h"
#include "core/GVGameContext.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "scenes/game/AutoPlayRun.h"
#include "scenes/game/GameScene.h"

namespace {

using Statuses = GVConsts::GameStatuses;

// A game scene on a generated level whose enemies all play from the start, so every CPU turn has the real AI
// moving, attacking and casting.
class CpuTurnsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        GVGameContext::Rnd.Seed(11);
        eng::Random::SeedLooks(11);
        EditorLevelInfo levelInfo;
        LevelHelper::LoadRandomLevel(levelInfo);
        ASSERT_FALSE(levelInfo.MapItems.empty());
        camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        object = eng::GameObject::Create("GameScene");
        scene = object->AddComponent<GameScene>();
        // Heroes that outlast fifty turns of every enemy at once.
        auto party = AutoPlayRun::CreateDefaultParty();
        for (const auto& hero : party) {
            hero->BaseHealthPoints = 100000;
            hero->SetCurrentHealthPoints(hero->GetMaxHealthPoints());
        }
        scene->SetLevel(nullptr, levelInfo, party);
        runtime.Step(kFrame);
        ASSERT_NE(scene->level, nullptr);
        Level& level = *scene->level;
        for (const auto& enemy : level.Enemies)
            if (enemy->IsPlaying() &&
                std::find(level.PlayingEnemies.begin(), level.PlayingEnemies.end(), enemy) == level.PlayingEnemies.end())
                level.PlayingEnemies.push_back(enemy);
    }
    void TearDown() override {
        eng::Destroy(object);
        eng::Destroy(camera);
        runtime.Step(0.0f);
    }

    // Steps frames until the scene is back in the player's turn or the level ended; false when it never came back.
    bool RunCpuTurn() {
        for (int frame = 0; frame < kMaxFramesPerTurn; ++frame) {
            runtime.Step(kFrame);
            if (scene->Status != Statuses::CpuTurn) return true;
        }
        return false;
    }

    TempDataFolder data;  // what the enemies' deaths unlock is saved
    static constexpr float kFrame = 1.0f / 30.0f;
    static constexpr int kMaxFramesPerTurn = 30 * 600;  // ten minutes of play for one CPU turn
    eng::Runtime runtime;
    eng::GameObject* camera = nullptr;
    eng::GameObject* object = nullptr;
    GameScene* scene = nullptr;
};

TEST_F(CpuTurnsTest, EveryCpuTurnEndsAndHandsBackToThePlayer) {
    ASSERT_FALSE(scene->level->PlayingEnemies.empty());
    int toastsOfCpuTurn = 0;
    scene->ToastShown.Add([&](const std::string& key, float) { toastsOfCpuTurn += key == "gameCpuTurn"; });
    int turnsPlayed = 0;
    for (; turnsPlayed < 50 && scene->IsGamePlaying(); ++turnsPlayed) {
        ASSERT_EQ(scene->Status, Statuses::PlayerTurn) << "turn " << turnsPlayed;
        const int turn = scene->level->CurrentTurn;
        scene->EndPlayerTurn();
        EXPECT_EQ(scene->level->CurrentTurn, turn + 1);
        ASSERT_TRUE(RunCpuTurn()) << "the CPU turn " << turnsPlayed << " never ended";
    }
    EXPECT_EQ(turnsPlayed, 50);
    EXPECT_EQ(scene->Status, Statuses::PlayerTurn);
    EXPECT_EQ(toastsOfCpuTurn, 50);
    // The enemies did act: some hero was hurt.
    int hurt = 0;
    for (const auto& hero : scene->level->Heroes) hurt += hero->CurrentHealthPoints() < hero->GetMaxHealthPoints();
    EXPECT_GT(hurt, 0);
}

TEST_F(CpuTurnsTest, EndingTheTurnAfterTheLevelEndedDoesNothing) {
    scene->LevelFailed();
    scene->LevelCompleted();  // a second report is ignored
    EXPECT_EQ(scene->Status, Statuses::GameOver);
    const int turn = scene->level->CurrentTurn;
    scene->EndPlayerTurn();
    EXPECT_EQ(scene->level->CurrentTurn, turn);
}

} // namespace
