/*
 * Shows what a hero wears, slot by slot, and lets the player change it through a list window.
 * SetCurrentHero redraws the slots from the hero's equipment. A slot click goes to SlotClicked,
 * which loads and opens the list; the choice returns through ListItemSelected, which changes the
 * hero, redraws the slots and then raises HeroEquipmentChanged. A slot's position in
 * equippedItemsPanels is its category's position in SLOT_CATEGORIES, so the two must keep the same
 * order.
 */
#include "scenes/panels/HeroDetailsEquipmentPanel.h"

#include <algorithm>
#include <exception>

#include "characters/CardsHelper.h"
#include "characters/Hero.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/EnumNames.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "scenes/panels/EquipmentInventoryListPanel.h"
#include "scenes/panels/ItemSelectableIconPanel.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;

// The parameter is an unsigned char because std::tolower is undefined for negative values other
// than EOF, which a plain char can hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Needed beside GetEquippedCategoryIndex, whose 0 can mean either the weapon slot or no slot at
// all.
bool HasSlot(GVConsts::EquipCategories category) {
    const auto& slots = HeroDetailsEquipmentPanel::SLOT_CATEGORIES;
    return std::find(slots.begin(), slots.end(), category) != slots.end();
}

} // namespace

HeroDetailsEquipmentPanel* HeroDetailsEquipmentPanel::Create(eng::GameObject* parent, eng::GameObject* windows,
                                                             const std::string& name) {
    constexpr float cell = ItemSelectableIconPanel::SIZE + SLOT_SPACING;
    eng::GameObject* root = W::Box(name, parent, {0.0f, 0.0f}, {3.0f * cell, 2.0f * cell});
    auto* panel = root->AddComponent<HeroDetailsEquipmentPanel>();
    panel->iconsDb = &PanelIcons::Equipment();
    // Slots fill rows of three, with i % 3 as the column and i / 3 as the row. Index 4, the belt,
    // lands in column 1 of row 1, centred 1.5 cells from the left and 1.5 cells from the top.
    for (size_t i = 0; i < SLOT_CATEGORIES.size(); ++i) {
        const std::string category(EnumToName(SLOT_CATEGORIES[i]));
        auto* slot = ItemSelectableIconPanel::Create(root, "Slot" + category);
        // Centred in its cell, so a selected slot's glow stays inside the panel.
        W::RectOf(slot->Owner())->AnchoredPosition = {cell * static_cast<float>(i % 3) + cell / 2.0f,
                                                      cell * static_cast<float>(i / 3) + cell / 2.0f};
        slot->SetCategoryPicture(PanelIcons::EquipCategoryIcon(Lower(category)));
        const int index = static_cast<int>(i);
        // The slot's position is captured by value and the event's own arguments are ignored,
        // because an empty slot has no card or index to tell it by.
        slot->OnItemButtonClicked.Add(panel, [panel, index](const auto&, int) { panel->SlotClicked(index); });
        panel->equippedItemsPanels.emplace_back(slot);
    }
    // Without a windows object, the list window is placed on the panel's parent.
    auto* list = EquipmentInventoryListPanel::Create(windows ? windows : parent);
    list->OnItemSelected.Add(panel, [panel](const std::shared_ptr<GameCardEquipment>& item, int, bool isEquipped) {
        panel->ListItemSelected(item, isEquipped);
    });
    panel->equipmentListDlg = list;
    return panel;
}

int HeroDetailsEquipmentPanel::GetEquippedCategoryIndex(GVConsts::EquipCategories category) {
    const auto it = std::find(SLOT_CATEGORIES.begin(), SLOT_CATEGORIES.end(), category);
    return it == SLOT_CATEGORIES.end() ? 0 : static_cast<int>(it - SLOT_CATEGORIES.begin());
}

void HeroDetailsEquipmentPanel::SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode) {
    try {
        hero = std::move(target);
        mode = heroesMode;
        // Every slot goes back to its plain category look first, so nothing of the previous hero
        // remains. With a null hero the work ends there.
        for (const auto& slot : equippedItemsPanels) {
            if (!slot) continue;
            slot->SetCurrentItem(nullptr, -1);
            slot->SetIsGrayed(false);
            slot->DisplayEquipmentText(false, false);
            slot->DisplayCategory();
        }
        if (!hero) return;
        for (const auto& card : hero->Equipments) {
            // A card of a category without a slot would take the weapon's place: it is left out.
            if (!card || card->IsHeroDefault || !HasSlot(card->EquipmentCategory)) continue;
            auto& slot = equippedItemsPanels[GetEquippedCategoryIndex(card->EquipmentCategory)];
            if (!slot) continue;
            slot->SetCurrentItem(card, slot->ItemIdx);
            slot->DisplayIcon(PanelIcons::SpriteOf(iconsDb ? iconsDb->GetByImageName(card->GetImageFileNameNoPath())
                                                           : nullptr),
                              true);
        }
        const auto& slotStatus = GVContext::Slot;
        const auto* stock = slotStatus && slotStatus->QuestStatus ? &slotStatus->QuestStatus->Equipments : nullptr;
        // Runs after the worn cards are placed, since a slot with an item is skipped. An empty
        // slot is greyed and marked when the stock is missing or holds nothing this hero can wear
        // in that category.
        for (size_t i = 0; i < equippedItemsPanels.size(); ++i) {
            auto* slot = equippedItemsPanels[i].Get();
            if (!slot || slot->Item) continue;
            const bool canWear =
                stock && !CardsHelper::GetEquippableEquipments(*stock, mode, *hero, SLOT_CATEGORIES[i]).empty();
            slot->SetIsGrayed(!canWear);
            slot->DisplayEquipmentText(!canWear, false);
        }
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

bool HeroDetailsEquipmentPanel::IsDialogOpen() const { return equipmentListDlg && equipmentListDlg->IsOpen(); }

void HeroDetailsEquipmentPanel::SlotClicked(int slot) {
    // A greyed slot is not turned away here: its window can still open and say that there is
    // nothing to wear.
    if (!hero || !equipmentListDlg || slot < 0 || slot >= static_cast<int>(SLOT_CATEGORIES.size())) return;
    // The cards are loaded before the window is shown, so it does not open with those of the last
    // category.
    equipmentListDlg->Initialize(mode, hero, SLOT_CATEGORIES[slot]);
    equipmentListDlg->Show();
}

void HeroDetailsEquipmentPanel::ListItemSelected(const std::shared_ptr<GameCardEquipment>& item, bool isEquipped) {
    try {
        // Closes the window before the checks, so it goes away even when the choice turns out to
        // be null.
        if (equipmentListDlg) equipmentListDlg->Hide();
        if (!hero || !item) return;
        // The hero is asked as well as the flag, so a card already worn is taken off even if the
        // list did not mark it as worn.
        if (isEquipped || hero->IsEquipped(*item))
            UnequipItem(*item);
        else
            EquipItem(item);
        // The slots are redrawn before the event, so listeners find this panel up to date. If the
        // change to the hero throws, neither the redraw nor the event happens.
        SetCurrentHero(hero, mode);
        HeroEquipmentChanged.Raise(*hero);
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void HeroDetailsEquipmentPanel::EquipItem(const std::shared_ptr<GameCardEquipment>& item) {
    if (hero && item) hero->EquipItem(item, true);
}

void HeroDetailsEquipmentPanel::UnequipItem(const GameCardEquipment& item) {
    if (hero) hero->UnequipItem(item);
}
