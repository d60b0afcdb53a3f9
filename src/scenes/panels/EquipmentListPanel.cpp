/*
 * Turns a list of cards into priced rows and keeps track of which one is chosen. SetMode must come
 * before SetItems, because prices and greying are worked out while the rows are built and are not
 * refreshed afterwards. SetItems itself selects nothing, so the caller follows it with one of the
 * select methods. Row clicks and those methods meet in ItemClicked, which moves the highlight and
 * raises OnItemSelected.
 */
#include "scenes/panels/EquipmentListPanel.h"

#include <exception>

#include "context/GVContext.h"
#include "context/QuestStatus.h"
#include "context/SaveSlotStatus.h"
#include "core/LogHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/panels/EquipmentListItem.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

EquipmentListPanel* EquipmentListPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = PanelWidgets::Fill(name, parent);
    const auto list = PanelWidgets::ScrollList(root, eng::LayoutGroup::Kind::Vertical, {0.0f, SPACING});
    auto* panel = root->AddComponent<EquipmentListPanel>();
    panel->GridItems = list.content;
    // The database is borrowed, not owned by the panel.
    panel->equipmentDb = &PanelIcons::Equipment();
    return panel;
}

void EquipmentListPanel::SetItems(const std::vector<std::shared_ptr<GameCardEquipment>>& list) {
    try {
        items.clear();
        // Null cards are dropped here, before any row is made, so that items[i] and rows[i] belong
        // together.
        for (const auto& card : list)
            if (card) items.push_back(card);
        rows.clear();
        if (!GridItems) return;
        PanelWidgets::ClearRows(GridItems.Get());
        const auto& slot = GVContext::Slot;
        // The gold is read once per fill. Without a quest it counts as 0, so any card with a cost
        // above 0 is greyed when buying.
        const int gold = slot && slot->QuestStatus ? slot->QuestStatus->PlayerGold : 0;
        const bool isSale = listType == ItemsListTypes::MarketSell;
        for (size_t i = 0; i < items.size(); ++i) {
            const auto& card = items[i];
            auto* row = EquipmentListItem::Create(GridItems.Get(), "Row" + std::to_string(i));
            const int value = isSale ? card->SellCost() : card->GoldCost();
            row->SetItem(card, static_cast<int>(i),
                         PanelIcons::SpriteOf(equipmentDb ? equipmentDb->GetByImageName(card->GetImageFileNameNoPath())
                                                          : nullptr),
                         GVHelper::FormatCost(value));
            // Only a purchase can be too dear: with 100 gold, a card costing 100 stays lit and one
            // costing 101 is greyed. Cards to sell are left lit whatever the gold.
            row->SetIsGrayed(!isSale && gold < value);
            row->OnItemButtonClicked.Add(this, [this](const std::shared_ptr<GameCardEquipment>&, int index) {
                ItemClicked(index);
            });
            rows.emplace_back(row);
        }
        PanelWidgets::LayOutRows(GridItems.Get());
        if (auto* scroll = Owner()->GetComponent<eng::ScrollView>()) scroll->SetContentOffset(glm::vec2(0.0f));
    } catch (const std::exception& error) {
        LogHelper::LogException(error);
    }
}

void EquipmentListPanel::ItemClicked(int index) {
    // The bound is the number of rows, not of items, since items can be filled while no rows
    // exist, as when GridItems is missing.
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    // Clearing each row before marking the new one keeps a single selection. The event is raised
    // even when the row was already selected.
    for (const auto& row : rows)
        if (row) row->SetIsSelected(false);
    if (rows[index]) rows[index]->SetIsSelected(true);
    OnItemSelected.Raise(items[index], index);
}

bool EquipmentListPanel::SelectFirstItem() {
    if (rows.empty()) {
        // Listeners are told that nothing is selected, so they can drop the card they showed
        // before.
        OnItemSelected.Raise(nullptr, -1);
        return false;
    }
    ItemClicked(0);
    return true;
}

void EquipmentListPanel::SelectItemAtIndex(int index) { ItemClicked(index); }

// Compares type and version rather than pointers, so a card can be found again after the list was
// refilled with other objects. Without a match the selection stays as it was and no event is
// raised.
bool EquipmentListPanel::TrySelectItem(const GameCardEquipment& item) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->EquipmentType == item.EquipmentType && items[i]->IsBaseVersion == item.IsBaseVersion) {
            ItemClicked(static_cast<int>(i));
            return true;
        }
    return false;
}

// The rows' own flags hold the selection, so there is no separate index to keep in step; -1 means
// no row is selected.
int EquipmentListPanel::GetSelectedIndex() const {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->IsSelected()) return static_cast<int>(i);
    return -1;
}
