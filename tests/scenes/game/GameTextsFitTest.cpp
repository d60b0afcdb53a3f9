#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SceneContext.h"
#include "core/GVConsts.h"
#include "core/TempDataFolder.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/game/GameScene.h"
#include "scenes/game/GameSceneBuilder.h"
#include "scenes/game/SettingsDialog.h"
#include "scenes/game/GamePausedDialog.h"
#include "scenes/game/GameStartPanel.h"

namespace {

// The game scene's own texts in each of the five languages: the start panel with a built-in level's title, the
// action bar with its turn counter, the pause menu and the settings window keep a sound layout (no text larger
// than its box, none on top of another, none off the screen).
class GameTextsFitTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        eng::Log::SetLevel(eng::Log::Level::Error);
        runtime.SetBackend(&backend);
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        GVContext::SetCurrentCulture(GetParam());
        GVContext::CultureChanged();
        camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::CameraRig>()->LoadModes(eng::Resources::Folder() / "Cameras");
        // A level with a turn limit, so the action bar counts its turns.
        ASSERT_TRUE(GameSceneBuilder::CreateFreshSlot(GVConsts::Quests::Aworldindanger, 4));
        object = eng::GameObject::Create("GameScene");
        scene = object->AddComponent<GameScene>();
        runtime.Step(kFrame);
    }
    void TearDown() override {
        if (object) eng::Destroy(object.Get());
        if (camera) eng::Destroy(camera.Get());
        runtime.Step(0.0f);
        eng::Time::SetTimeScale(1.0f);
        GVContext::SetCurrentCulture("");
        GVContext::Reset();
        QuestStatus::QuestLocator = nullptr;
    }

    // A window is checked on its own: the scene behind it is shaded, not in the way.
    void ExpectSoundLayout(const eng::GameObject* root, const std::string& what) {
        EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty()) << what << " in " << GetParam();
    }

    static constexpr float kFrame = 1.0f / 30.0f;
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend, kFrame};
    eng::Ref<eng::GameObject> camera;
    eng::Ref<eng::GameObject> object;
    GameScene* scene = nullptr;
};

TEST_P(GameTextsFitTest, StartPanelActionBarPauseMenuAndSettings) {
    driver.Wait(0.5f);
    ExpectSoundLayout(object.Get(), "the start panel");
    driver.Wait(GameStartPanel::SHOW_TIME_SEC + GameStartPanel::FADE_TIME_SEC + 0.5f);
    ExpectSoundLayout(object.Get(), "the action bar");

    scene->PauseGame();
    driver.Wait(0.5f);
    ASSERT_TRUE(scene->dlgPause->IsOpen());
    ExpectSoundLayout(scene->dlgPause->Owner(), "the pause menu");
    ASSERT_TRUE(driver.ClickButton("ButtonSettings"));
    driver.Wait(0.5f);
    ASSERT_TRUE(scene->dlgSettings->IsOpen());
    ExpectSoundLayout(scene->dlgSettings->Owner(), "the settings window");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, GameTextsFitTest,
                         ::testing::ValuesIn(GVConsts::GameLanguages::GetLanguagesList()),
                         [](const auto& info) { return info.param; });

} // namespace
