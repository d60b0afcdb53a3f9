#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDataFolder.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputContext.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/Advertisements.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/AdsEngine.h"
#include "scenes/BaseUIScene.h"
#include "context/SceneContext.h"
#include "scenes/SceneFaderHelper.h"
#include "scenes/SceneTemplates.h"

// Scene controllers of the tests. Their class names are the scene names, so they live outside any namespace.
class MenuTestScene : public BaseUIScene {
public:
    int backClicks = 0;
    bool consumesBack = false;  // handles Back itself, as a scene with its own window does
    std::string music;

    void ButtonBackClicked() override {
        ++backClicks;
        if (consumesBack)
            eng::InputContext::IsEscKeyConsumed = true;
        else
            BaseUIScene::ButtonBackClicked();
    }
    std::string SceneMusic() const override { return music; }
};

class ListTestScene : public MenuTestScene {};

class GameTestScene : public BaseUIScene {
public:
    bool IsSceneMusicManaged() const override { return true; }
};

// A headless runtime in a fresh data folder with the test scenes registered: each has a canvas (1280 x 720)
// holding a help panel, and its controller.
struct SceneFixture : ::testing::Test {
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend};
    std::vector<std::string> log;

    template <class Controller>
    static void RegisterScene() {
        eng::SceneManager::Register(Controller().GetSceneName(), [] {
            eng::GameObject* root = eng::GameObject::Create("Scene");
            eng::GameObject* canvas = eng::GameObject::Create("Canvas", root);
            canvas->AddComponent<eng::Canvas>();
            canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {SceneTemplates::REFERENCE_WIDTH,
                                                                             SceneTemplates::REFERENCE_HEIGHT};
            eng::Instantiate(SceneTemplates::HELP_PANEL, canvas);
            auto* controller = root->AddComponent<Controller>();
            controller->uiCanvas = canvas->GetComponent<eng::Canvas>();
        });
    }

    void SetUp() override {
        SceneContext::Reset();
        AdsEngine::Reset();
        eng::Advertisements::SetInstance(std::make_unique<eng::LocalAdvertisements>());
        eng::AudioSystem::Instance().Reset();
        runtime.SetBackend(&backend);
        SceneTemplates::Register();
        RegisterScene<MenuTestScene>();
        RegisterScene<ListTestScene>();
        RegisterScene<GameTestScene>();
        eng::Log::SetListener([this](eng::Log::Level, const std::string& text) { log.push_back(text); });
    }
    void TearDown() override {
        eng::Log::SetListener(nullptr);
        AdsEngine::Reset();
    }

    // Loads a scene at once and runs its first frame (its start).
    template <class Controller>
    Controller* Load() {
        eng::SceneManager::Current().LoadScene(Controller().GetSceneName());
        driver.Step();
        return Current<Controller>();
    }
    template <class Controller>
    static Controller* Current() {
        return eng::World::Current().FindObjectOfType<Controller>();
    }
    // Steps frames until the scene change has faded in and out again.
    void FinishFade() {
        for (int i = 0; i < 600 && SceneFaderHelper::IsFading(); ++i) driver.Step();
        ASSERT_FALSE(SceneFaderHelper::IsFading());
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
};
