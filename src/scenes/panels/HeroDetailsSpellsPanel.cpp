/*
 * Fills a scrolling grid with one icon for each spell of the current hero and opens the spell
 * window when an icon is clicked. SetCurrentHero rebuilds the spell list and the icons together,
 * and each icon's handler receives an index into `spells`. IconClicked uses that index to pick the
 * card, so the two must always come from the same refill.
 */
#include "scenes/panels/HeroDetailsSpellsPanel.h"

#include <exception>

#include "characters/Hero.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardSpell.h"
#include "core/cards/GameCardSpellHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelTemplates.h"
#include "scenes/panels/PanelWidgets.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

HeroDetailsSpellsPanel* HeroDetailsSpellsPanel::Create(eng::GameObject* parent, eng::GameObject* windows,
                                                       const std::string& name) {
    PanelTemplates::Register();
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    const auto list = PanelWidgets::ScrollList(root, eng::LayoutGroup::Kind::Grid, glm::vec2(SPACING));
    list.layout->CellSize = glm::vec2(ItemSelectableIconPanel::SIZE);
    list.layout->Padding = glm::vec4(8.0f);  // room for a selected icon's glow
    auto* panel = root->AddComponent<HeroDetailsSpellsPanel>();
    panel->GridItems = list.content;
    panel->iconsDb = &PanelIcons::Spells();
    // Without a `windows` object the spell window is created under `parent` instead.
    panel->spellsDetailsDlg = SpellsInventoryListPanel::Create(windows ? windows : parent);
    return panel;
}

void HeroDetailsSpellsPanel::SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode) {
    try {
        hero = std::move(target);
        mode = heroesMode;
        // Both lists are emptied before the early returns, so after a null hero no index is valid
        // and IconClicked does nothing.
        icons.clear();
        spells.clear();
        if (!GridItems) return;
        PanelWidgets::ClearRows(GridItems.Get());
        if (!hero) return;
        spells = GameCardSpellHelper::GetHeroSpells(*hero);
        for (size_t i = 0; i < spells.size(); ++i) {
            eng::GameObject* o = eng::Instantiate(ItemIconPrefab, GridItems.Get());
            auto* icon = o ? o->GetComponent<ItemSelectableIconPanel>() : nullptr;
            // A skipped icon doesn't shift the others: if spell 1 gets no icon, spell 2 still
            // reports index 2, although it is second in `icons`.
            if (!icon) continue;
            o->SetName("Spell" + std::to_string(i));
            o->localScale = glm::vec3(1.0f);
            icon->SetCurrentItem(spells[i], static_cast<int>(i));
            icon->OnItemButtonClicked.Add(this, [this](const auto&, int index) { IconClicked(index); });
            icon->DisplayIcon(
                PanelIcons::SpriteOf(iconsDb ? iconsDb->GetByImageName(spells[i]->GetImageFileNameNoPath()) : nullptr),
                true);
            icons.emplace_back(icon);
        }
        // Placement runs once, after the loop has added the whole set of icons.
        PanelWidgets::LayOutRows(GridItems.Get());
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

bool HeroDetailsSpellsPanel::IsDialogOpen() const { return spellsDetailsDlg && spellsDetailsDlg->IsOpen(); }

void HeroDetailsSpellsPanel::IconClicked(int index) {
    if (!hero || !spellsDetailsDlg || index < 0 || index >= static_cast<int>(spells.size())) return;
    spellsDetailsDlg->Initialize(mode, hero, spells[index]);
}
