/*
 * Shows one card in a small window with a heading, title, description and an OK button. The caller
 * fills it with SetCard and then calls Show, which reads the stored mode to decide whether the
 * window closes by itself.
 */
#include "scenes/game/GameCardWindow.h"

#include "core/lang/GRes.h"
#include "core/cards/GameCard.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

namespace {
// The rows are stacked by hand: 16 + 40 ends before 60, 60 + 56 before 124, so a taller row means
// moving those below it.
eng::Text* Row(eng::GameObject* window, const char* name, float top, float height, float size) {
    eng::GameObject* row = eng::GameObject::Create(name, window);
    row->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 0.0f}, {480.0f, height}, {0.0f, top});
    return GameWidgets::Label(row, "", size);
}
}  // namespace

GameCardWindow* GameCardWindow::Create(const std::string& name, eng::GameObject* canvas) {
    eng::GameObject* box = GameWidgets::Box(name, canvas, {0.5f, 0.5f}, {520.0f, 360.0f}, {0.0f, 0.0f});
    auto* window = box->AddComponent<GameCardWindow>();
    window->heading = Row(box, "Heading", 16.0f, 40.0f, 24.0f);
    window->title = Row(box, "Title", 60.0f, 56.0f, 34.0f);
    window->description = Row(box, "Description", 124.0f, 150.0f, 22.0f);
    GameWidgets::Button(name + "Ok", box, GRes::GetString("stdOk"), {0.5f, 1.0f}, {200.0f, 56.0f}, {0.0f, -20.0f},
                        [window] { window->Hide(); });
    window->HideImmediate();
    return window;
}

void GameCardWindow::SetCard(const GameCard& card, Modes mode) {
    Mode = mode;
    cardName = card.Name;
    // Modes other than these two get an empty heading, without a text lookup.
    const char* key = mode == Modes::GamePickup ? "gameItemFound" : mode == Modes::GameEnemySpell ? "gameEnemySpell" : "";
    if (heading) heading->Value = *key ? GRes::GetString(key) : std::string();
    if (title) title->Value = card.Name;
    if (description) description->Value = card.Description;
}

void GameCardWindow::Show() {
    UIWindow::Show();
    // A timer left from an earlier enemy spell would otherwise close the card shown now too soon.
    CancelInvoke("AutoClose");
    if (Mode == Modes::GameEnemySpell) Invoke("AutoClose", SHOW_TIME_SEC, [this] { Hide(); });
}
