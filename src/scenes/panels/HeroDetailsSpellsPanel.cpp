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
#include "engine/ui/ScrollView.h"
#include "scenes/UIHelper.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelTemplates.h"
#include "scenes/panels/PanelWidgets.h"
#include "scenes/panels/SpellsInventoryListPanel.h"

HeroDetailsSpellsPanel* HeroDetailsSpellsPanel::Create(eng::GameObject* parent, eng::GameObject* windows,
                                                       const std::string& name) {
    PanelTemplates::Register();
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    PanelWidgets::AddImage(root, glm::vec4(0.0f));  // takes drags between the icons
    auto* scroll = root->AddComponent<eng::ScrollView>();
    eng::GameObject* grid = PanelWidgets::Widget("GridItems", root);
    auto* rect = PanelWidgets::RectOf(grid);
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 0.0f};
    rect->Pivot = {0.0f, 0.0f};
    rect->SizeDelta = {0.0f, 0.0f};
    auto* layout = grid->AddComponent<eng::LayoutGroup>();
    layout->Direction = eng::LayoutGroup::Kind::Grid;
    layout->CellSize = glm::vec2(ItemSelectableIconPanel::SIZE);
    layout->Spacing = glm::vec2(SPACING);
    layout->Padding = glm::vec4(8.0f);  // room for a selected icon's glow
    layout->IsFittingContent = true;
    scroll->Content = rect;
    auto* panel = root->AddComponent<HeroDetailsSpellsPanel>();
    panel->GridItems = grid;
    panel->iconsDb = &PanelIcons::Spells();
    panel->spellsDetailsDlg = SpellsInventoryListPanel::Create(windows ? windows : parent);
    return panel;
}

void HeroDetailsSpellsPanel::SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode) {
    try {
        hero = std::move(target);
        mode = heroesMode;
        icons.clear();
        spells.clear();
        if (!GridItems) return;
        for (eng::GameObject* child : GridItems->Children()) child->SetActive(false);
        UIHelper::DestroyChildren(GridItems.Get());
        if (!hero) return;
        spells = GameCardSpellHelper::GetHeroSpells(*hero);
        for (size_t i = 0; i < spells.size(); ++i) {
            eng::GameObject* o = eng::Instantiate(ItemIconPrefab, GridItems.Get());
            auto* icon = o ? o->GetComponent<ItemSelectableIconPanel>() : nullptr;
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
        if (auto* layout = GridItems->GetComponent<eng::LayoutGroup>()) layout->Apply();
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

bool HeroDetailsSpellsPanel::IsDialogOpen() const { return spellsDetailsDlg && spellsDetailsDlg->IsOpen(); }

void HeroDetailsSpellsPanel::IconClicked(int index) {
    if (!hero || !spellsDetailsDlg || index < 0 || index >= static_cast<int>(spells.size())) return;
    spellsDetailsDlg->Initialize(mode, hero, spells[index]);
}
