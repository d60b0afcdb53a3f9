#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "board/turns/TurnsFixture.h"
#include "board/CameraEngine.h"
#include "board/LevelGestures.h"
#include "board/LevelPrefabs.h"
#include "board/LevelSquareVisual.h"
#include "characters/CharacterVisual.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UITestDriver.h"

// The turn engine's fake scene, also recording the player's actions the board asks for.
class FakeBoardScene : public FakeGameScene {
public:
    bool playerTurn = true;
    bool throwOnMove = false;
    LevelCharacter* selectedHero = nullptr;

    static std::string At(int row, int col) { return std::to_string(row - 4) + "," + std::to_string(col - 4); }

    bool IsPlayerTurn() override { return playerTurn; }
    LevelCharacter* GetSelectedHero() override { return selectedHero; }
    void HighlightsCleared() override { Record("HighlightsCleared"); }
    void MoveCharacter(LevelSquare& square) override {
        if (throwOnMove) throw std::runtime_error("no way");
        Record("MoveCharacter " + At(square.Row, square.Col));
    }
    void AttackEnemy(LevelCharacter& enemy, const std::string& animation, GVConsts::AttackTypes type) override {
        Record("PlayerAttack " + enemy.Name + " " + animation + " " + std::to_string(static_cast<int>(type)));
    }
    using FakeGameScene::AttackEnemy;
    void CastSpellOnTarget(LevelCharacter& target) override { Record("CastSpellOnTarget " + target.Name); }
    void PassItemToTarget(LevelCharacter& target) override { Record("PassItemToTarget " + target.Name); }
    void SearchItem(LevelItem& item) override { Record("SearchItem " + At(item.Row, item.Col)); }
    void DisarmTrap(LevelItem& item) override { Record("DisarmTrap " + At(item.Row, item.Col)); }
    void ShowToastMessage(const std::string& key, float seconds, bool playSfx) override {
        Record("ToastMessage " + key + " " + std::to_string(static_cast<int>(seconds)) + (playSfx ? " sfx" : ""));
    }
    void HandleException(const std::string& what) override { Record("HandleException " + what); }
};

// A small board in a headless window: a camera rig with the game's camera modes looking at it, square visuals
// with their pick colliders, the event system, and the board's gestures. Input goes through the headless back
// end, so a tap is picked on the screen as a player's would be.
//   map cell (0,0) hero1, (0,2) floor, (0,4) enemy1, (0,8) the exit; (2,2) a chest, (2,4) a trap, (2,8) enemy2
class BoardInputTest : public TurnsTest {
public:
    using TurnsTest::EnemyAt;
    using TurnsTest::HeroAt;
    using TurnsTest::level;
    void SetUp() override {
        TurnsTest::SetUp();
        input = std::make_shared<FakeBoardScene>();
        scene = input;
        IGameSceneCallbacks::Install(input);
        eng::GameObject* camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::Camera>();
        rig = camera->AddComponent<eng::CameraRig>();
        ASSERT_EQ(rig->LoadModes(eng::Resources::Folder() / "Cameras"), 2);
        rig->SetMode(CameraEngine::STRATEGY_MODE);
        eng::GameObject::Create("GameScene")->AddComponent<LevelPrefabs>();
        eng::EventSystem::Instance();
        figures = eng::GameObject::Create("Figures");
        CharacterVisual::Install(figures);
        Build({"1 . g . X",
               "         ",
               ". c T . g"});
        gestures = level->Owner()->AddComponent<LevelGestures>();
        CameraEngine::InitializeForGame();
        rig->Focus = {level->CameraMapCenter.x, 0.0f, level->CameraMapCenter.y};
        input->selectedHero = &HeroAt(0);
        driver.Step();  // the rig places the camera
        input->calls.clear();
    }
    void TearDown() override {
        CharacterVisual::Install(nullptr);
        TurnsTest::TearDown();
        runtime.SetBackend(nullptr);
    }

    LevelSquare& Square(int mapRow, int mapCol) { return *level->GetSquare(mapRow + 4, mapCol + 4); }

    // Where the player sees a square's centre.
    glm::vec2 ScreenPoint(int mapRow, int mapCol) {
        const glm::vec3 world = Square(mapRow, mapCol).Visual->Owner()->Position();
        const glm::vec3 p = eng::Camera::Main()->WorldToScreenPoint(world, eng::Canvas::ScreenSize());
        EXPECT_GT(p.z, 0.0f);
        return {p.x, p.y};
    }
    void TapSquare(int mapRow, int mapCol) {
        driver.Tap(ScreenPoint(mapRow, mapCol));
        driver.Wait(0.5f);  // past the double-tap window
    }
    void DoubleTapSquare(int mapRow, int mapCol) {
        const glm::vec2 point = ScreenPoint(mapRow, mapCol);
        driver.Tap(point);
        driver.Tap(point);
        driver.Wait(0.5f);
    }

    eng::HeadlessBackend backend;
    eng::UITestDriver driver{runtime, backend};
    std::shared_ptr<FakeBoardScene> input;
    eng::CameraRig* rig = nullptr;
    LevelGestures* gestures = nullptr;
    eng::GameObject* figures = nullptr;
};
