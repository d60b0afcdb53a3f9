#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class EquipmentListItem;
class GameCardEquipment;

// The shop's scrolling list of equipment with a price on each row, one row selected at a time.
class EquipmentListPanel : public eng::Component {
public:
    enum class ItemsListTypes { MarketPurchase = 0, MarketSell = 1 };
    static constexpr int MIN_ITEMS_COUNT = 15;
    static constexpr int MIN_ITEMS_COUNT_43 = 20;
    static constexpr float SPACING = 8.0f;

    // An empty list over the whole of `parent`.
    static EquipmentListPanel* Create(eng::GameObject* parent, const std::string& name = "EquipmentList");

    // The selected card and its row; none and -1 for an empty list.
    eng::Event<const std::shared_ptr<GameCardEquipment>&, int> OnItemSelected;

    ItemsListTypes listType = ItemsListTypes::MarketPurchase;
    std::vector<std::shared_ptr<GameCardEquipment>> items;
    std::vector<eng::Ref<EquipmentListItem>> rows;
    eng::Ref<eng::GameObject> GridItems;
    const EquipmentDatabase* equipmentDb = nullptr;

    void SetMode(ItemsListTypes type) { listType = type; }
    // A row per card with its value: the sale price to sell, the cost to buy (greyed when the gold is short).
    void SetItems(const std::vector<std::shared_ptr<GameCardEquipment>>& list);
    bool SelectFirstItem();
    void SelectItemAtIndex(int index);
    // Selects the first row of the same card type and version; false when there is none.
    bool TrySelectItem(const GameCardEquipment& item);
    int GetSelectedIndex() const;

private:
    void ItemClicked(int index);
};
