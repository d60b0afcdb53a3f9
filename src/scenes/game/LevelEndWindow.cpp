/*
 * Builds the level-complete window once, with a fixed set of hero panels, and fills it from the
 * current slot's dungeon. Create makes the widgets and wires the Continue button; Initialize then
 * writes the prize and decides panel by panel which heroes are shown. The two share the panel
 * list, whose order is the order of the dungeon's heroes.
 */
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
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

LevelEndWindow* LevelEndWindow::Create(eng::GameObject* parent) {
    eng::GameObject* panel = nullptr;
    eng::GameObject* root = GameWidgets::Window("LevelEndWindow", parent, {780.0f, 520.0f}, panel);
    auto* window = root->AddComponent<LevelEndWindow>();
    window->OnEscape = EscapeAction::None;
    window->iconsDb = &PanelIcons::Characters();
    GameWidgets::TextRow(panel, "Title", 16.0f, 64.0f, 44.0f, true)->Value = GRes::GetString("gameLevelComplete");
    PanelWidgets::Picture("GoldIcon", panel, {0.5f, 0.0f}, {44.0f, 44.0f}, {-90.0f, 94.0f}, PanelIcons::GOLD);
    window->txtGold = PanelWidgets::Label("Gold", panel, {0.5f, 0.0f}, {220.0f, 52.0f}, {50.0f, 90.0f}, 40.0f,
                                          eng::TextAlignment::Left);
    // Laid out for the full count whatever the size of the party; Initialize hides those without a
    // hero. They reach down to 156 + 220 = 376, above the button at 400.
    for (int i = 0; i < HERO_PANELS; ++i) window->HeroPanels.push_back(LevelEndHeroPanel::Create(panel, i, HERO_PANELS, 156.0f));
    window->btnContinue = GameWidgets::ColumnButton(panel, "ButtonContinue", "gameContinue", 400.0f, 0);
    window->btnContinue->Clicked.Add([window] { window->ButtonContinueClicked(); });
    return window;
}

// Copes with no slot or no dungeon: the prize reads as zero and the hero panels are hidden.
void LevelEndWindow::Initialize() {
    const auto dungeon = GVContext::Slot ? GVContext::Slot->LevelStatus() : nullptr;
    const int gold = dungeon ? dungeon->ResultBonusGold : 0;
    std::string goldText = "+";  // appended: a literal + text insert gives GCC 12 a false -Wrestrict
    goldText += CultureFormat::FormatNumber(gold, GVContext::CurrentCulture());
    SetText(txtGold.Get(), goldText);
    for (std::size_t i = 0; i < HeroPanels.size(); ++i) {
        LevelEndHeroPanel* heroPanel = HeroPanels[i].Get();
        if (!heroPanel) continue;
        // The index is checked before the list is read, so a party of two gives null for places 2
        // and 3. Heroes past the last panel are left out.
        const Hero* hero = dungeon && i < dungeon->Heroes.size() ? dungeon->Heroes[i].get() : nullptr;
        // A hidden hero leaves its place empty, as the other panels do not move up. `shown` also
        // implies that `hero` is not null, which the call below relies on.
        const bool shown =
            hero && !(GVContext::IsHardcoreMode() && hero->Status == GVConsts::CharStatuses::Dead);
        SetActive(heroPanel->Owner(), shown);
        if (shown) heroPanel->Initialize(iconsDb, *hero);
    }
}
