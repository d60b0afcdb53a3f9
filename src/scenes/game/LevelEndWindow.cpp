#include "scenes/game/LevelEndWindow.h"

#include "core/CultureFormat.h"
#include "core/GRes.h"
#include "core/GVContext.h"
#include "core/SaveSlotStatus.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"

LevelEndWindow* LevelEndWindow::Create(eng::GameObject* parent) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("LevelEndWindow", parent, {560.0f, 320.0f}, panel);
    auto* window = root->AddComponent<LevelEndWindow>();
    window->OnEscape = EscapeAction::None;
    GameWidgets::TextRow(panel, "Title", 20.0f, 80.0f, 44.0f, true)->Value = GRes::GetString("gameLevelComplete");
    window->txtGold = GameWidgets::TextRow(panel, "Gold", 110.0f, 60.0f, 36.0f);
    window->btnContinue = GameWidgets::ColumnButton(panel, "ButtonContinue", "gameContinue", 220.0f, 0);
    window->btnContinue->Clicked.Add([window] { window->ButtonContinueClicked(); });
    return window;
}

void LevelEndWindow::Initialize() {
    const auto dungeon = GVContext::Slot ? GVContext::Slot->LevelStatus() : nullptr;
    const int gold = dungeon ? dungeon->ResultBonusGold : 0;
    SetText(txtGold.Get(), "+" + CultureFormat::FormatNumber(gold, GVContext::CurrentCulture()));
}
