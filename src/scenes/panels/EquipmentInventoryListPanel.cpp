/*
 * Fills a horizontal strip of cards from the hero's worn card and the party's stock, and reports
 * the one clicked. Create builds the window hidden; Initialize then stores the hero, mode and
 * category and calls LoadItem, which rebuilds the strip from nothing. A card has the same index in
 * items and in cells, and its cell is given that index too. A click goes through CellClicked to
 * OnItemSelected; putting the card on or taking it off is left to the listener.
 */
#include "scenes/panels/EquipmentInventoryListPanel.h"

#include <exception>

#include "characters/CardsHelper.h"
#include "characters/Hero.h"
#include "context/DungeonStatus.h"
#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/EnumNames.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/GCardsRes.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "scenes/panels/ItemDetailsPanel.h"
#include "scenes/panels/PanelWidgets.h"

namespace {

using W = PanelWidgets;
using Modes = GVConsts::ItemDetailsModes;

// The party's stock of cards: the played dungeon's in the game, the quest's otherwise.
const std::vector<std::shared_ptr<GameCardEquipment>>* Stock(GVConsts::HeroesModes mode) {
    // The result points into the save slot's own list and is null when there is no slot, no quest
    // or, in the game, no played dungeon. It is borrowed, so use it at once, as LoadItem does, and
    // do not keep it.
    const auto& slot = GVContext::Slot;
    if (!slot || !slot->QuestStatus) return nullptr;
    if (mode == GVConsts::HeroesModes::Game)
        return slot->QuestStatus->PlayingDungeonStatus ? &slot->QuestStatus->PlayingDungeonStatus->Equipments : nullptr;
    return &slot->QuestStatus->Equipments;
}

} // namespace

EquipmentInventoryListPanel* EquipmentInventoryListPanel::Create(eng::GameObject* parent, const std::string& name) {
    const W::ListWindow parts = W::ClosableListWindow(name, parent, SIZE);
    eng::GameObject* panel = parts.panel;
    auto* window = parts.root->AddComponent<EquipmentInventoryListPanel>();
    window->txtTitle = parts.title;
    window->btnClose = parts.close;
    window->btnClose->Clicked.Add(window, [window] { window->Hide(); });

    eng::GameObject* view = W::Box("Grid", panel, {0.5f, 0.0f}, {SIZE.x - 28.0f, ItemDetailsPanel::SIZE.y},
                                   {0.0f, 58.0f});
    window->GridItems = W::ScrollList(view, eng::LayoutGroup::Kind::Horizontal, {CELL_SPACING, 0.0f}).content;
    window->txtEmpty = W::Label("TxtEmpty", view, {0.5f, 0.5f}, {600.0f, 60.0f}, {0.0f, 0.0f}, 32.0f);
    window->txtEmpty->Value = GRes::GetString("itemNoEquipment");
    window->HideImmediate();
    return window;
}

void EquipmentInventoryListPanel::Initialize(GVConsts::HeroesModes heroesMode, std::shared_ptr<Hero> target,
                                             GVConsts::EquipCategories category) {
    mode = heroesMode;
    hero = std::move(target);
    equipCategory = category;
    LoadItem();
}

void EquipmentInventoryListPanel::LoadItem() {
    try {
        items.clear();
        cells.clear();
        W::ClearRows(GridItems.Get());
        SetText(txtTitle.Get(), GCardsRes::GetString("equipCategory" + std::string(EnumToName(equipCategory))));
        // Without a hero the strip stays empty under the new title.
        if (!hero) return;
        // The card of this category the hero wears leads the list; its own defaults are not cards to take off.
        std::shared_ptr<GameCardEquipment> worn;
        // The search stops at the first match, so at most one worn card heads the list.
        for (const auto& card : hero->Equipments)
            if (card && card->EquipmentCategory == equipCategory && !card->IsHeroDefault) {
                worn = card;
                break;
            }
        if (worn) items.push_back(worn);
        // The test compares pointers, not card types: the worn object is not listed twice, while
        // another copy of the same card still is. With nothing worn, the same test drops null
        // entries.
        if (const auto* stock = Stock(mode))
            for (const auto& card : CardsHelper::GetEquippableEquipments(*stock, mode, *hero, equipCategory))
                if (card != worn) items.push_back(card);
        for (size_t i = 0; i < items.size(); ++i) {
            auto* cell = ItemDetailsPanel::Create(GridItems.Get(), false, "Card" + std::to_string(i));
            // The worn card can only be at index 0, and only when there is one. With a worn card
            // and two from the stock, cell 0 is in the equipped mode and cells 1 and 2 in the
            // inventory mode; with nothing worn, cell 0 is an inventory cell too.
            cell->SetCurrentMode(i == 0 && worn ? Modes::HeroManagementEquipped : Modes::HeroManagementInventory, mode);
            cell->SetCurrentHero(hero);
            cell->SetCurrentItem(items[i], static_cast<int>(i));
            cell->ButtonSingleClicked.Add(this, [this](const std::shared_ptr<GameCard>& item, int idx,
                                                       GVConsts::ItemDetailsModes detailsMode) {
                CellClicked(item, idx, detailsMode);
            });
            cells.emplace_back(cell);
        }
        SetActive(txtEmpty.Get(), items.empty());
        if (GridItems)
            W::LayOutRows(GridItems.Get());
        // The scroll view sits on the content's parent. Resetting its offset keeps the scroll
        // position of an earlier, longer list from carrying over.
        if (auto* scroll = GridItems ? GridItems->Parent()->GetComponent<eng::ScrollView>() : nullptr)
            scroll->SetContentOffset(glm::vec2(0.0f));
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void EquipmentInventoryListPanel::CellClicked(const std::shared_ptr<GameCard>& item, int itemIdx,
                                              GVConsts::ItemDetailsModes detailsMode) {
    // The cell's mode, set in LoadItem, tells whether the card is the worn one. The cast gives
    // null for a card that is not equipment, so listeners must check for it.
    OnItemSelected.Raise(std::dynamic_pointer_cast<GameCardEquipment>(item), itemIdx,
                         detailsMode == Modes::HeroManagementEquipped);
}
