#pragma once
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/QuestsHelper.h"
#include "context/QuestSystemQuest.h"
#include "context/SaveSlotStatus.h"
#include "core/GVConsts.h"
#include "TempDataFolder.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/CultureContext.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutCheck.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITestDriver.h"
#include "context/SceneContext.h"

// The panels on a canvas of the game's reference size, headless, in a fresh data folder, with the game context
// loaded and a new game of the Tutorial for a party of four heroes of different classes, each with equipment and
// spells: a barbarian with a sword, a wizard of fire, water and air, a dwarf with a shield and a helmet, an evoker.
struct PanelFixture : ::testing::Test {
    TempDataFolder data;
    eng::HeadlessBackend backend{glm::ivec2(1280, 720)};
    eng::Runtime runtime;
    eng::UITestDriver driver{runtime, backend};
    eng::GameObject* canvas = nullptr;
    std::vector<std::string> errors;

    // The phone and the desktop landscape sizes every panel is checked at.
    static inline const std::vector<glm::ivec2> kScreens{{1280, 720}, {800, 480}};

    void SetUp() override {
        runtime.SetBackend(&backend);
        eng::Log::SetListener([this](eng::Log::Level level, const std::string& text) {
            if (level >= eng::Log::Level::Error) errors.push_back(text);
        });
        SceneContext::Reset();
        CultureContext::SetDeviceLanguage("en_US.UTF-8");
        CultureContext::SetCurrentCulture("en");
        GVContext::Reset();
        GVContext::Initialize();
        canvas = eng::GameObject::Create("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
        StartQuest();
    }
    void TearDown() override {
        eng::Log::SetListener(nullptr);
        GVContext::Reset();
        CultureContext::SetCurrentCulture({});
    }

    static std::shared_ptr<Hero> NewHero(GVConsts::HeroesTypes type) {
        auto hero = std::make_shared<Hero>(type);
        hero->Init();
        return hero;
    }
    static std::shared_ptr<GameCardEquipment> Card(GVConsts::EquipCardTypes type) {
        return std::make_shared<GameCardEquipment>(type);
    }

    static void StartQuest() {
        using H = GVConsts::HeroesTypes;
        using E = GVConsts::EquipCardTypes;
        using S = GVConsts::SpellCategories;
        const auto tutorial = QuestsHelper::GetEmbeddedQuestInfo("Tutorial");
        ASSERT_TRUE(tutorial && tutorial->QuestInfo);
        auto wizard = std::make_shared<Hero>(H::wizard);
        wizard->Spells.clear();
        wizard->SpellsCategories = {S::fire, S::water, S::air};
        wizard->Init();
        std::vector<std::shared_ptr<Hero>> party{NewHero(H::barbarian), wizard, NewHero(H::dwarf),
                                                 NewHero(H::evoker)};
        GVContext::CreateNewGameSlot(GVConsts::GameModes::ModeNormal, *tutorial, party);
        auto& quest = *GVContext::Slot->QuestStatus;
        quest.PlayerGold = 1500;
        const auto wear = [&](Hero& hero, E type) {
            auto card = Card(type);
            quest.Equipments.push_back(card);
            hero.EquipItem(card, true);
        };
        wear(*quest.Heroes[0], E::Sword1);
        wear(*quest.Heroes[2], E::Shield1);
        wear(*quest.Heroes[2], E::Helmet_h1);
        wear(*quest.Heroes[3], E::Wand1);
        for (E spare : {E::Axe1, E::Armor_l1, E::Belt_h1, E::Accessories1})
            quest.Equipments.push_back(Card(spare));
    }
    static std::vector<std::shared_ptr<Hero>>& Party() { return GVContext::Slot->QuestStatus->Heroes; }

    // A widget box at the top left of the canvas, of `size` canvas units.
    eng::GameObject* Area(const std::string& name, glm::vec2 size, glm::vec2 position = {0.0f, 0.0f}) {
        eng::GameObject* o = eng::GameObject::Create(name, canvas);
        o->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.0f, 0.0f}, size, position);
        return o;
    }

    void SetScreen(glm::ivec2 size) {
        backend.SetScreenSize(size);
        driver.Step(2);
    }
    static eng::GameObject* Find(const std::string& name) { return eng::UITestDriver::FindActive(name); }
    // A tap at the centre of the object's widget, through the real input path.
    void Tap(const eng::GameObject* o) {
        ASSERT_TRUE(o);
        driver.Tap(eng::UITestDriver::ScreenCentre(o));
    }
    void Tap(const std::string& name) { Tap(Find(name)); }
    static std::string TextOf(const std::string& name) {
        const eng::GameObject* o = Find(name);
        const auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
        return text ? text->Value : "<no text " + name + ">";
    }
    static bool Shown(const std::string& name) { return Find(name) != nullptr; }

    // The layout check at every checked screen size; the screen is left at the reference size.
    void ExpectSoundLayout(const eng::GameObject* root, const std::string& what) {
        for (const glm::ivec2 screen : kScreens) {
            SetScreen(screen);
            EXPECT_THAT(eng::LayoutCheck::Check(root), ::testing::IsEmpty())
                << what << " at " << screen.x << " x " << screen.y;
        }
        SetScreen(kScreens.front());
    }
};
