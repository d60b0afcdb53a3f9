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
class ScrollView;
}
class GameCard;
class ItemSelectableIconPanel;

// A scrolling grid of card icons (a hero's items) with one selected.
class ItemListPanel : public eng::Component {
public:
    enum class ItemsListTypes { Inventory = 0 };
    static constexpr float SPACING = 16.0f;

    // An empty grid over the whole of `parent`.
    static ItemListPanel* Create(eng::GameObject* parent, const std::string& name = "ItemList");

    eng::Event<const std::shared_ptr<GameCard>&, int> OnItemSelected;

    ItemsListTypes listType = ItemsListTypes::Inventory;
    std::vector<std::shared_ptr<GameCard>> items;
    std::vector<eng::Ref<ItemSelectableIconPanel>> icons;
    eng::Ref<eng::GameObject> GridItems;
    const ItemsDatabase* itemsDb = nullptr;
    const EquipmentDatabase* equipmentDb = nullptr;

    void SetMode(ItemsListTypes type) { listType = type; }
    void SetItems(const std::vector<std::shared_ptr<GameCard>>& list);
    // Selects the first icon; with none, reports no card (index -1) and answers false.
    bool SelectFirstItem();
    int GetSelectedIndex() const;

private:
    void Select(int index);
};
