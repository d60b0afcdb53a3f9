/*
 * Puts a GameScene and a camera rig together by hand and runs them on a headless backend, so that
 * simulated taps pass through the runtime to the scene and on to the hero. The setup creates the
 * objects; Start then gives the scene its setting, hero and level, and has to run before a test
 * reads the level or the selected hero. The checks look at where the hero ends up and at whether
 * the camera buttons are active.
 */
#include <gtest/gtest.h>

#include "board/turns/TurnsFixture.h"
#include "board/CameraEngine.h"
#include "board/LevelPrefabs.h"
#include "board/LevelSquareVisual.h"
#include "characters/CharacterVisual.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameCameraControls.h"

namespace {

// The real game scene with its camera on a small level, played through the headless screen: the board's taps
// reach the scene's own actions.
class GameSceneInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        GVGameContext::Rnd.Seed(3);
        camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::Camera>();
        rig = camera->AddComponent<eng::CameraRig>();
        rig->LoadModes(eng::Resources::Folder() / "Cameras");
        rig->SetMode(CameraEngine::STRATEGY_MODE);
        object = eng::GameObject::Create("GameScene");
        object->AddComponent<LevelPrefabs>();
        scene = object->AddComponent<GameScene>();
        scene->cameraRig = rig;
    }
    void TearDown() override {
        eng::Destroy(object);
        eng::Destroy(camera);
        runtime.Step(0.0f);
        // Members are destroyed in reverse order of declaration, so the backend goes before the
        // runtime. Detaching it here keeps the runtime from holding a pointer to a dead backend.
        runtime.SetBackend(nullptr);
    }

    void Start(bool cameraControlsSetting) {
        auto hero = std::make_shared<Hero>(GVConsts::HeroesTypes::barbarian);
        hero->Name = "hero1";
        scene->settings.IsGameCameraControlsEnabled = cameraControlsSetting;
        scene->SetLevel(nullptr, LevelFromText({"1 . . . X"}), {hero});
        driver.Step();
        // A fatal assertion in a helper ends the helper, not the test that called it.
        ASSERT_NE(scene->level, nullptr);
    }
    glm::vec2 ScreenPoint(int mapRow, int mapCol) {
        // The map text starts four rows and four columns into the level: text position (0, 2) is
        // level square (4, 6), the one the walking test expects the hero to reach.
        const LevelSquare* square = scene->level->GetSquare(mapRow + 4, mapCol + 4);
        const glm::vec3 p = eng::Camera::Main()->WorldToScreenPoint(square->Visual->Owner()->Position(),
                                                                    eng::Canvas::ScreenSize());
        return {p.x, p.y};
    }

    eng::Runtime runtime;
    eng::HeadlessBackend backend;
    eng::UITestDriver driver{runtime, backend};
    eng::GameObject* camera = nullptr;
    eng::GameObject* object = nullptr;
    eng::CameraRig* rig = nullptr;
    GameScene* scene = nullptr;
};

TEST_F(GameSceneInputTest, ATapOnAHighlightedSquareWalksTheSelectedHeroThere) {
    Start(true);  // the camera buttons' layer over the board takes no taps of its own
    LevelCharacter& hero = *scene->level->Heroes.front();
    ASSERT_EQ(scene->SelectedHero, &hero);
    EXPECT_EQ(rig->CurrentMode(), CameraEngine::STRATEGY_MODE);
    EXPECT_EQ(rig->Target.Get(), CharacterVisual::FigureOf(hero));  // the turn's first hero is centred
    ASSERT_EQ(scene->level->GetSquare(4, 6)->HighlightStatus(), HighlightStatuses::Movement);

    driver.Tap(ScreenPoint(0, 2));
    driver.Wait(3.0f);
    EXPECT_EQ(hero.Row, 4);
    EXPECT_EQ(hero.Col, 6);
}

TEST_F(GameSceneInputTest, TheCameraButtonsShowWithTheSettingWhilePlaying) {
    Start(true);
    ASSERT_TRUE(scene->cameraControls);
    EXPECT_TRUE(scene->cameraControls->Owner()->ActiveSelf());
    // The setting is still on at this point; the end of the level is what hides the buttons.
    scene->LevelFailed();
    EXPECT_FALSE(scene->cameraControls->Owner()->ActiveSelf());
}

TEST_F(GameSceneInputTest, TheCameraButtonsStayHiddenWithoutTheSetting) {
    Start(false);
    ASSERT_TRUE(scene->cameraControls);
    EXPECT_FALSE(scene->cameraControls->Owner()->ActiveSelf());
}

}  // namespace
