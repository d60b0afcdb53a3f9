#include "scenes/game/GameHud.h"

#include <string>

#include "core/GRes.h"
#include "engine/core/Runtime.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/GameScene.h"

namespace {
eng::Text* Label(eng::GameObject* parent, const std::string& value, float size) {
    eng::GameObject* label = eng::GameObject::Create("Label", parent);
    label->AddComponent<eng::RectTransform>()->SetStretched();
    auto* text = label->AddComponent<eng::Text>();
    text->Value = value;
    text->FontSize = size;
    text->Alignment = eng::TextAlignment::Center;
    text->Color = {1.0f, 1.0f, 1.0f, 1.0f};
    return text;
}

eng::GameObject* Panel(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                       glm::vec2 position, glm::vec4 colour) {
    eng::GameObject* panel = eng::GameObject::Create(name, parent);
    panel->AddComponent<eng::RectTransform>()->SetAnchoredBox(anchor, size, position);
    panel->AddComponent<eng::Image>()->Color = colour;
    return panel;
}
}  // namespace

GameHud* GameHud::Create(GameScene& scene) {
    eng::EventSystem::Instance();
    eng::GameObject* canvas = eng::GameObject::Create("GameHud");
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    auto* hud = canvas->AddComponent<GameHud>();
    hud->Build(scene);
    return hud;
}

void GameHud::Build(GameScene& scene) {
    eng::GameObject* canvas = Owner();
    toastObject = Panel("Toast", canvas, {0.5f, 0.0f}, {640.0f, 56.0f}, {0.0f, 24.0f}, {0.0f, 0.0f, 0.0f, 0.6f});
    toastText = Label(toastObject.Get(), "", 30.0f);
    toastObject->SetActive(false);

    eng::GameObject* endTurn =
        Panel("EndTurn", canvas, {1.0f, 1.0f}, {200.0f, 60.0f}, {-20.0f, -20.0f}, {0.55f, 0.35f, 0.15f, 1.0f});
    endTurn->AddComponent<eng::Button>()->Clicked.Add([&scene] {
        if (scene.IsPlayerTurn()) scene.EndPlayerTurn();  // the button is idle during the enemies' turn
    });
    Label(endTurn, GRes::GetString("gameEndTurn"), 26.0f);
    endTurnButton = endTurn;

    eng::GameObject* window =
        Panel("LevelEnd", canvas, {0.5f, 0.5f}, {560.0f, 260.0f}, {0.0f, 0.0f}, {0.1f, 0.08f, 0.06f, 0.92f});
    eng::GameObject* title = eng::GameObject::Create("Title", window);
    title->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 0.0f}, {520.0f, 120.0f}, {0.0f, 20.0f});
    levelEndText = title->AddComponent<eng::Text>();
    levelEndText->FontSize = 40.0f;
    levelEndText->Alignment = eng::TextAlignment::Center;
    eng::GameObject* ok =
        Panel("Continue", window, {0.5f, 1.0f}, {220.0f, 60.0f}, {0.0f, -24.0f}, {0.55f, 0.35f, 0.15f, 1.0f});
    ok->AddComponent<eng::Button>()->Clicked.Add([] { eng::Runtime::Current().Quit(); });
    Label(ok, GRes::GetString("gameContinue"), 26.0f);
    levelEndWindow = window;
    window->SetActive(false);

    scene.ToastShown.Add([this](const std::string& key, float seconds) { ShowToast(key, seconds); });
    scene.LevelEnded.Add([this](bool completed) { ShowLevelEnd(completed); });
}

void GameHud::ShowToast(const std::string& key, float seconds) {
    if (!toastObject) return;
    toastText->Value = GRes::GetString(key);
    toastObject->SetActive(true);
    toastSecondsLeft = seconds;
}

void GameHud::ShowLevelEnd(bool completed) {
    if (!levelEndWindow) return;
    levelEndText->Value = GRes::GetString(completed ? "gameLevelComplete" : "gameLevelFailed");
    levelEndWindow->SetActive(true);
    if (endTurnButton) endTurnButton->SetActive(false);
}

void GameHud::Update() {
    if (toastSecondsLeft <= 0.0f) return;
    toastSecondsLeft -= eng::Time::UnscaledDeltaTime();
    if (toastSecondsLeft <= 0.0f && toastObject) toastObject->SetActive(false);
}
