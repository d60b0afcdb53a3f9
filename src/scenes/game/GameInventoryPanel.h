#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class GameObject;
}
class GameCard;
class GameCardItem;
class Hero;
class ItemDetailsPanel;
class ItemListPanel;

// The selected hero's items during play: the grid of their pictures beside the card of the one chosen, whose
// buttons use it (on the hero itself), pass it (the board then highlights who may take it) or drop it on the
// hero's square. The actions go through the live game scene.
class GameInventoryPanel : public BaseUIWindow {
public:
    static constexpr glm::vec2 SIZE{1100.0f, 690.0f};

    std::shared_ptr<Hero> currentHero;
    std::vector<std::shared_ptr<GameCardItem>> items;
    eng::Ref<ItemListPanel> listPanel;
    eng::Ref<ItemDetailsPanel> detailsPanel;
    eng::Ref<eng::Button> btnClose;

    // A hidden window named `name` centred on `parent`.
    static GameInventoryPanel* Create(eng::GameObject* parent, const std::string& name = "InventoryWindow");

    // The hero's own items, the first one chosen; none without a hero.
    void SetCurrentHero(std::shared_ptr<Hero> hero);
    // The card shown now, or none.
    std::shared_ptr<GameCardItem> Selected() const;

    void ListPanel_OnItemSelected(const std::shared_ptr<GameCard>& card, int index);
    void DetailsPanel_UseClicked(const std::shared_ptr<GameCard>& card);
    void DetailsPanel_DropClicked(const std::shared_ptr<GameCard>& card);
    void DetailsPanel_PassClicked(const std::shared_ptr<GameCard>& card);

private:
    // The list again from the hero's items, its first one chosen.
    void Refill();
};
