#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "context/GVContext.h"
#include "context/GameSlots.h"
#include "context/QuestStatus.h"
#include "context/QuestsHelper.h"
#include "context/QuestSystemQuest.h"
#include "characters/Hero.h"
#include "context/SaveSlotStatus.h"
#include "core/GVGameContext.h"
#include "TempDataFolder.h"
#include "core/records/QuestStats.h"
#include "engine/audio/AudioSystem.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scene3d/Material.h"
#include "engine/scene3d/MeshComponent.h"
#include "engine/scenes/SceneManager.h"
#include "engine/services/Advertisements.h"
#include "engine/services/GameServices.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/RemoteConfig.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "engine/ui/UIWindow.h"
#include "menus/MainMenuScene.h"
#include "menus/MenuScenes.h"
#include "online/PCContext.h"
#include "scenes/AdsEngine.h"
#include "scenes/BaseUIScene.h"
#include "scenes/SceneFaderHelper.h"
#include "scenes/game/GameSceneBuilder.h"

// The menus as the game runs them, headless at a screen size, in a fresh data folder: the game's own scenes
// registered, the local services, the game context loaded from the folder, and a player's taps through the real
// input path.
struct MenuFixture : ::testing::Test {
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend};
    std::vector<std::string> log;

    void SetUp() override {
        eng::Log::SetListener([this](eng::Log::Level, const std::string& text) { log.push_back(text); });
        ResetGame();
        eng::AudioSystem::Instance().Reset();
        MainMenuScene::ResetReviewCheck();
        GVGameContext::Rnd.Seed(7);
        eng::Random::SeedLooks(7);
        MenuScenes::Register();
    }
    void TearDown() override {
        runtime.Step(0.0f);
        eng::Time::SetTimeScale(1.0f);
        GVContext::Reset();
        QuestStatus::QuestLocator = nullptr;
        AdsEngine::Reset();
        eng::Log::SetListener(nullptr);
        // Every sound the menus played or set on a widget (taps, pages, coins) is a shipped file.
        for (const auto& line : log) EXPECT_FALSE(line.starts_with("Audio clip not found")) << line;
    }
    // The game closed: every context forgotten, the services fresh, as a new start of the program reads them.
    void ResetGame() {
        SceneContext::Reset();
        GVContext::Reset();
        // The quest service's context as a new start finds it: nobody logged in this run, the store not read.
        PCContext::Quests.clear();
        PCContext::IsLoaded = false;
        PCContext::PlayerId.clear();
        PCContext::PassCode.reset();
        PCContext::PlayerName.clear();
        PCContext::IsLoginRequested = true;
        // Every scene loads the game context when it is created, as in the game.
        SceneContext::Initialize = &GVContext::Initialize;
        AdsEngine::Reset();
        eng::Advertisements::SetInstance(std::make_unique<eng::LocalAdvertisements>());
        eng::GameServices::SetInstance(std::make_unique<eng::LocalGameServices>());
        eng::RemoteConfig::SetInstance(std::make_unique<eng::LocalRemoteConfig>());
    }

    // Loads a scene at once, as a start from the command line does, and runs its start.
    template <class Controller = BaseUIScene>
    Controller* Open(const std::string& sceneName) {
        EXPECT_TRUE(eng::SceneManager::Current().LoadScene(sceneName)) << sceneName;
        driver.Step(2);
        return Current<Controller>();
    }
    template <class Controller = BaseUIScene>
    static Controller* Current() {
        return eng::World::Current().FindObjectOfType<Controller>();
    }
    static std::string SceneName() { return eng::SceneManager::Current().ActiveSceneName(); }
    // Steps until no scene change is fading or loading and no window is opening or closing (at most 20 s).
    // Every settled step also checks the pictures in the world.
    void Settle() {
        driver.Step();
        for (int i = 0; i < 1200 && IsMoving(); ++i) driver.Step();
        driver.Step();
        ExpectShownPicturesShipped(SceneName());
    }
    // Every picture on a widget or a surface in the world, shown or hidden, is a shipped file: headless, the
    // window never reads them, so a missing one would show only as the placeholder in the game. Returns how many
    // pictures there were.
    static std::size_t ExpectShownPicturesShipped(const std::string& where) {
        std::set<std::string> paths;
        const eng::World& world = eng::World::Current();
        for (const eng::Image* image : world.FindObjectsOfType<eng::Image>(true))
            if (!image->SpritePath.empty()) paths.insert(image->SpritePath);
        for (const eng::MeshComponent* mesh : world.FindObjectsOfType<eng::MeshComponent>(true))
            if (mesh->SharedMaterial && !mesh->SharedMaterial->TexturePath.empty())
                paths.insert(mesh->SharedMaterial->TexturePath);
        for (const std::string& path : paths)
            EXPECT_FALSE(eng::Resources::LoadPicture(path).isPlaceholder) << where << " shows the missing " << path;
        return paths.size();
    }
    static bool IsMoving() {
        if (SceneFaderHelper::IsFading() || eng::SceneManager::Current().IsLoading()) return true;
        for (const eng::UIWindow* w : eng::World::Current().FindObjectsOfType<eng::UIWindow>())
            if (w->IsInTransition()) return true;
        return false;
    }
    // Taps a button as a player would, then lets any scene change finish; false when no such button took the tap.
    bool Tap(const std::string& button) {
        const bool clicked = driver.ClickButton(button);
        Settle();
        return clicked;
    }
    // Taps the first-time help away, as a player does (the first tap may only arm it).
    void DismissHelp() {
        for (int i = 0; i < 6 && IsShown("HelpPanel"); ++i) {
            driver.ClickButton("HelpPanel");
            driver.Wait(0.6f);
        }
    }
    // Drags the scrolling list that holds the object until the object is in sight; false when it never is.
    bool Reveal(const std::string& name) {
        for (int i = 0; i < 40; ++i) {
            eng::GameObject* o = eng::UITestDriver::FindActive(name);
            if (!o) return false;
            auto* view = o->GetComponentInParent<eng::ScrollView>();
            if (!view) return true;
            const eng::Rect seen = view->Owner()->GetComponent<eng::RectTransform>()->ScreenRect();
            const eng::Rect rect = o->GetComponent<eng::RectTransform>()->ScreenRect();
            const int axis = view->IsHorizontal ? 0 : 1;
            const float after = rect.Max[axis] - seen.Max[axis], before = seen.Min[axis] - rect.Min[axis];
            if (after <= 0.0f && before <= 0.0f) return true;
            // Short drags would count as taps: every drag is long enough to be one.
            const float step = std::clamp(std::max(after, before) + 20.0f, 120.0f, seen.Size()[axis] / 3.0f);
            glm::vec2 move(0.0f);
            move[axis] = after > 0.0f ? -step : step;
            const glm::vec2 from = seen.Center();
            driver.Drag(from, from + move, 6);
            driver.Step();
        }
        return false;
    }
    // Brings a button of a scrolling list into sight and taps it.
    bool TapInList(const std::string& button) { return Reveal(button) && Tap(button); }
    void Back() {
        driver.PressBack();
        Settle();
    }
    // The text of the active object of that name ("" without one).
    static std::string TextOf(const std::string& name) {
        eng::GameObject* o = eng::UITestDriver::FindActive(name);
        const auto* text = o ? o->GetComponentInChildren<eng::Text>() : nullptr;
        return text ? text->Value : std::string();
    }
    static bool IsShown(const std::string& name) { return eng::UITestDriver::FindActive(name) != nullptr; }
    static bool IsOpen(const eng::UIWindow* window) { return window && window->IsOpen(); }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    // A saved Tutorial game at its hub, the current one, with gold to spend, the quest chosen for a new game, and
    // the quest just finished (with a leaderboard): every menu scene has what it shows.
    static void PrepareGame() {
        GVContext::Initialize();
        GVContext::LoadSavedSlot(*GVContext::Slots->GetSlotById(SaveTutorialSlot(1, false)));
        GVContext::Slot->QuestStatus->PlayerGold = 1500;
        GVContext::HeroesManagementMode = GVConsts::HeroesModes::Quest;
        GVContext::TmpQuest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
        GVContext::TmpCompletedQuest = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
        GVContext::TmpCompletedQuest->HasLeaderboard = true;
        GVContext::TmpQuestStats = std::make_shared<QuestStats>();
    }

    // A saved game of the Tutorial with the first heroes, between dungeons (`completed` done) or inside the next.
    static std::string SaveTutorialSlot(int completed, bool inDungeon, int gameMode = GVConsts::GameModes::ModeNormal) {
        auto heroes = GVContext::GetAllHeroes();
        heroes.resize(4);
        GVContext::CreateNewGameSlot(gameMode, *QuestsHelper::GetEmbeddedQuestInfo("Tutorial"), heroes);
        GVContext::Slot->QuestStatus->LastCompletedDungeonNumber = completed;
        GVContext::Slot->QuestStatus->InitAfterLoad();
        if (inDungeon) GVContext::CreateNewDungeonStatus(completed + 1);
        EXPECT_TRUE(GVContext::SaveCurrentSlot());
        std::string id = GVContext::Slot->SlotId;
        GVContext::Slot = nullptr;
        return id;
    }
};
