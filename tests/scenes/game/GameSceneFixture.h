#pragma once
#include <glm/glm.hpp>

#include "board/LevelPrefabs.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SceneContext.h"
#include "core/GVGameContext.h"
#include "TempDataFolder.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/CameraRig.h"
#include "engine/time/Time.h"
#include "engine/ui/UITestDriver.h"
#include "scenes/HelpPanel.h"
#include "scenes/game/GameScene.h"

// The game scene on a headless runtime in a fresh data folder, set up as the game sets it up: fresh contexts with
// the rules' random source seeded, a camera with the game's camera modes, and the scene object with the board's
// templates. A test fixture holds one and calls its steps from its own SetUp and TearDown.
struct GameSceneFixture {
    static constexpr float kFrame = 1.0f / 30.0f;
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend, kFrame};
    eng::Ref<eng::GameObject> camera, object;
    GameScene* scene = nullptr;

    // Fresh contexts, the rules' random source seeded, and the camera; returns the camera's rig.
    eng::CameraRig& Prepare(unsigned seed) {
        PrepareContexts(seed);
        return CreateCamera();
    }
    void PrepareContexts(unsigned seed) {
        eng::Log::SetLevel(eng::Log::Level::Error);
        runtime.SetBackend(&backend);
        SceneContext::Reset();
        GVContext::Reset();
        GVContext::Initialize();
        GVGameContext::Rnd.Seed(seed);
    }
    // The camera with the game's camera modes; returns its rig.
    eng::CameraRig& CreateCamera() {
        camera = eng::GameObject::Create("Camera");
        camera->AddComponent<eng::Camera>();
        auto* rig = camera->AddComponent<eng::CameraRig>();
        rig->LoadModes(eng::Resources::Folder() / "Cameras");
        return *rig;
    }
    // As a player who has read the first-time help: nothing comes over the interface under test.
    static void HelpRead() {
        for (const auto& page : HelpPanel::PAGES) SceneContext::HelpMsgs().DisplayedMessagesCodes.push_back(page.Code);
    }
    // The scene object, not started yet: its first frame plays the slot's level, or the one given to SetLevel.
    GameScene& AddScene() {
        object = eng::GameObject::Create("GameScene");
        object->AddComponent<LevelPrefabs>();
        scene = object->AddComponent<GameScene>();
        scene->cameraRig = camera->GetComponent<eng::CameraRig>();
        return *scene;
    }
    // Runs the scene's first frame; false when it found no level to play.
    bool StartScene() {
        driver.Step();
        return scene->level != nullptr;
    }
    // Steps until the level's title has shown and gone.
    void AwaitTitleGone() {
        for (int frame = 0; frame < 30 * 10 && scene->panelStart; ++frame) driver.Step();
    }
    // Destroys the scene object and the camera.
    void DestroyScene() {
        for (auto* o : {object.Get(), camera.Get()})
            if (o) eng::Destroy(o);
        runtime.Step(0.0f);
    }
    void Clear() {
        DestroyScene();
        eng::Time::SetTimeScale(1.0f);
        GVContext::Reset();
        QuestStatus::QuestLocator = nullptr;
    }
};
