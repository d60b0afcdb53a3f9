#include "scenes/game/LevelEndWindow.h"

#include "characters/Hero.h"
#include "core/lang/CultureFormat.h"
#include "context/DungeonStatus.h"
#include "core/lang/GRes.h"
#include "context/GVContext.h"
#include "context/SaveSlotStatus.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/game/GameWidgets.h"
#include "scenes/game/LevelEndHeroPanel.h"

LevelEndWindow* LevelEndWindow::Create(eng::GameObject* parent) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("LevelEndWindow", parent, {600.0f, 460.0f}, panel);
    auto* window = root->AddComponent<LevelEndWindow>();
    window->OnEscape = EscapeAction::None;
    GameWidgets::TextRow(panel, "Title", 20.0f, 80.0f, 44.0f, true)->Value = GRes::GetString("gameLevelComplete");
    window->txtGold = GameWidgets::TextRow(panel, "Gold", 110.0f, 60.0f, 36.0f);
    for (int row = 0; row < HERO_PANELS; ++row) window->HeroPanels.push_back(LevelEndHeroPanel::Create(panel, row, 180.0f));
    window->btnContinue = GameWidgets::ColumnButton(panel, "ButtonContinue", "gameContinue", 350.0f, 0);
    window->btnContinue->Clicked.Add([window] { window->ButtonContinueClicked(); });
    return window;
}

void LevelEndWindow::Initialize() {
    const auto dungeon = GVContext::Slot ? GVContext::Slot->LevelStatus() : nullptr;
    const int gold = dungeon ? dungeon->ResultBonusGold : 0;
    SetText(txtGold.Get(), "+" + CultureFormat::FormatNumber(gold, GVContext::CurrentCulture()));
    for (std::size_t i = 0; i < HeroPanels.size(); ++i) {
        LevelEndHeroPanel* heroPanel = HeroPanels[i].Get();
        if (!heroPanel) continue;
        const Hero* hero = dungeon && i < dungeon->Heroes.size() ? dungeon->Heroes[i].get() : nullptr;
        const bool shown =
            hero && !(GVContext::IsHardcoreMode() && hero->Status == GVConsts::CharStatuses::Dead);
        SetActive(heroPanel->Owner(), shown);
        if (shown) heroPanel->Initialize(*hero);
    }
}
