/*
 * Builds a canvas with two buttons and wires them to the game scene, which takes the decisions.
 * The click handlers hold the scene by reference, so it must outlive the buttons. The scene's
 * LevelEnded event comes back the other way and takes End Turn off the screen.
 */
#include "scenes/game/GameHud.h"

#include <string>

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameScene.h"

namespace {
// The label stretches over its whole parent, so centred text lands in the middle of a button of
// any size.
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
    // Sizes and offsets in Build are in units of this 1280 by 720 layout, not in screen pixels.
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1280.0f, 720.0f};
    auto* hud = canvas->AddComponent<GameHud>();
    hud->Build(scene);
    return hud;
}

void GameHud::Build(GameScene& scene) {
    eng::GameObject* canvas = Owner();
    // Anchored to the far corner, so the negative offsets pull the button 20 units inward; Pause
    // sits at the opposite corner and uses positive ones.
    eng::GameObject* endTurn =
        Panel("EndTurn", canvas, {1.0f, 1.0f}, {200.0f, 60.0f}, {-20.0f, -20.0f}, {0.55f, 0.35f, 0.15f, 1.0f});
    endTurn->AddComponent<eng::Button>()->Clicked.Add([&scene] {
        if (scene.IsPlayerTurn()) scene.EndPlayerTurn();  // the button is idle during the enemies' turn
    });
    Label(endTurn, GRes::GetString("gameEndTurn"), 26.0f);
    endTurnButton = endTurn;
    eng::GameObject* pause =
        Panel("Pause", canvas, {0.0f, 0.0f}, {140.0f, 56.0f}, {20.0f, 20.0f}, {0.55f, 0.35f, 0.15f, 1.0f});
    pause->AddComponent<eng::Button>()->Clicked.Add([&scene] { scene.PauseGame(); });
    Label(pause, GRes::GetString("gamePause"), 26.0f);
    // The event's flag is ignored: the button goes however the level ended, while Pause stays. The
    // reference is tested because the button object may be gone by then.
    scene.LevelEnded.Add([this](bool) {
        if (endTurnButton) endTurnButton->SetActive(false);
    });
}
