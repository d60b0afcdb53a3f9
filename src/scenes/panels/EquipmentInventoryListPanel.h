#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class GameObject;
class Text;
}
class GameCard;
class GameCardEquipment;
class Hero;
class ItemDetailsPanel;

// The window listing, as cards side by side, what a hero can wear in one equipment category: the card it wears
// first (to take off), then the party's cards it may put on.
class EquipmentInventoryListPanel : public BaseUIWindow {
public:
    static constexpr glm::vec2 SIZE{1260.0f, 700.0f};
    static constexpr float CELL_SPACING = 20.0f;

    // A hidden window centred on `parent`.
    static EquipmentInventoryListPanel* Create(eng::GameObject* parent, const std::string& name = "EquipmentListDlg");

    // The chosen card, its place, and whether it is the one worn.
    eng::Event<const std::shared_ptr<GameCardEquipment>&, int, bool> OnItemSelected;

    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;
    std::shared_ptr<Hero> hero;
    GVConsts::EquipCategories equipCategory = GVConsts::EquipCategories::Weapon;
    std::vector<std::shared_ptr<GameCardEquipment>> items;
    std::vector<eng::Ref<ItemDetailsPanel>> cells;
    eng::Ref<eng::GameObject> GridItems;
    eng::Ref<eng::Text> txtTitle, txtEmpty;
    eng::Ref<eng::Button> btnClose;

    // Takes the hero, mode and category and loads the cards.
    void Initialize(GVConsts::HeroesModes heroesMode, std::shared_ptr<Hero> target, GVConsts::EquipCategories category);
    void LoadItem();

private:
    void CellClicked(const std::shared_ptr<GameCard>& item, int itemIdx, GVConsts::ItemDetailsModes detailsMode);
};
