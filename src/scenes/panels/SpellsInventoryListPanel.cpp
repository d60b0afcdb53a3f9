/*
 * Fills a sideways scrolling list with one SpellDetailsPanel cell for each spell of a hero.
 * Initialize stores the mode, hero and wanted spell, opens the window if needed and has LoadItems
 * rebuild the list from them. The items and cells vectors run in parallel, and a cell's index also
 * gives its place for ScrollTo. Cast presses travel from the cell through OnSpellCastClicked to
 * whoever listens to the window.
 */
#include "scenes/panels/SpellsInventoryListPanel.h"

#include <exception>

#include "characters/LevelCharacter.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelWidgets.h"
#include "scenes/panels/SpellDetailsPanel.h"

namespace {
using W = PanelWidgets;
using Modes = SpellDetailsPanel::SpellDetailsModes;
}

SpellsInventoryListPanel* SpellsInventoryListPanel::Create(eng::GameObject* parent, const std::string& name) {
    const W::ListWindow parts = W::ClosableListWindow(name, parent, SIZE);
    eng::GameObject* panel = parts.panel;
    auto* window = parts.root->AddComponent<SpellsInventoryListPanel>();
    window->txtTitle = parts.title;
    window->btnClose = parts.close;
    window->btnClose->Clicked.Add(window, [window] { window->Hide(); });
    // As tall as a card, so the list needs to scroll only sideways: it starts at 62 and ends at
    // 662 within the window's 700.
    eng::GameObject* view = W::Box("Grid", panel, {0.5f, 0.0f}, {SIZE.x - 28.0f, SpellDetailsPanel::SIZE.y},
                                   {0.0f, 62.0f});
    // Only the content is kept; ScrollTo finds the scroll view again as the content's parent.
    window->GridItems = W::ScrollList(view, eng::LayoutGroup::Kind::Horizontal, {CELL_SPACING, 0.0f}).content;
    window->HideImmediate();
    return window;
}

void SpellsInventoryListPanel::Initialize(GVConsts::HeroesModes heroesMode, std::shared_ptr<LevelCharacter> character,
                                          std::shared_ptr<GameCardSpell> spell) {
    mode = heroesMode;
    hero = std::move(character);
    selectedSpell = std::move(spell);
    if (!IsOpen()) Show();  // opened again while open, it changes its cards without zooming in anew
    LoadItems();
}

void SpellsInventoryListPanel::LoadItems() {
    try {
        items.clear();
        cells.clear();
        if (!GridItems) return;
        // The old rows go before the hero is checked, so a null hero leaves an empty list and not
        // the previous hero's cards.
        W::ClearRows(GridItems.Get());
        if (!hero) return;
        SetText(txtTitle.Get(), hero->Name);
        const bool isGame = mode == GVConsts::HeroesModes::Game;
        items = isGame ? hero->GetCastableSpells(true) : GameCardSpellHelper::GetHeroSpells(*hero);
        int selectedIndex = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            auto* cell = SpellDetailsPanel::Create(GridItems.Get(), false, "Spell" + std::to_string(i));
            // Must come before SetCurrentItem, which reads the mode to choose the title and decide
            // on the cast button.
            cell->SetCurrentMode(isGame ? Modes::GameHeroSpell : Modes::HeroManagement);
            cell->SetCurrentItem(items[i], static_cast<int>(i));
            cell->ButtonCastClicked.Add(this,
                                        [this](const std::shared_ptr<GameCardSpell>& s) { OnSpellCastClicked.Raise(s); });
            cells.emplace_back(cell);
            // Compares the kind of spell and not the object, so another instance of the same spell
            // matches. With duplicates the first one wins.
            if (selectedIndex < 0 && selectedSpell && items[i]->SpellType == selectedSpell->SpellType)
                selectedIndex = static_cast<int>(i);
        }
        W::LayOutRows(GridItems.Get());
        // Starts at the first card, which is also where the list stays when no spell matches.
        ScrollTo(0);
        // Once the list has its width, the chosen spell is brought into view.
        if (selectedIndex >= 0) Invoke("ScrollToSelected", SCROLL_DELAY_SEC, [this, selectedIndex] { ScrollTo(selectedIndex); });
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void SpellsInventoryListPanel::ScrollTo(int index) {
    auto* scroll = GridItems ? GridItems->Parent()->GetComponent<eng::ScrollView>() : nullptr;
    if (!scroll) return;
    const float viewWidth = scroll->Owner()->GetComponent<eng::RectTransform>()->LayoutRect().Width();
    // CELL_WIDTH has to equal the card's width for this to hold. Index 2 has its centre at 460 * 2
    // + 215 = 1135.
    const float cellCentre = (CELL_WIDTH + CELL_SPACING) * static_cast<float>(index) + CELL_WIDTH / 2.0f;
    // In a view 1232 wide, index 2 asks for 1135 - 616 = 519 and index 0 for 215 - 616 = -401; the
    // offset is not clamped here.
    scroll->SetContentOffset({cellCentre - viewWidth / 2.0f, 0.0f});
}
