#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"
#include "scenes/IconDatabase.h"

namespace eng {
class GameObject;
}
class EquipmentInventoryListPanel;
class GameCardEquipment;
class Hero;
class ItemSelectableIconPanel;

// A hero's six equipment slots: the card worn in each, or the category's picture, greyed with a mark when the
// party has nothing the hero could wear there. A slot opens the wear window; a choice there puts the card on or
// takes it off.
class HeroDetailsEquipmentPanel : public BaseUI {
public:
    static constexpr std::array<GVConsts::EquipCategories, 6> SLOT_CATEGORIES{
        GVConsts::EquipCategories::Weapon, GVConsts::EquipCategories::Armor,  GVConsts::EquipCategories::Shield,
        GVConsts::EquipCategories::Helmet, GVConsts::EquipCategories::Belt,   GVConsts::EquipCategories::Accessories};
    static constexpr float SLOT_SPACING = 24.0f;

    // The slots in a grid of three by two at the top left of `parent`; the wear window goes on `windows` (the
    // scene's canvas), centred there.
    static HeroDetailsEquipmentPanel* Create(eng::GameObject* parent, eng::GameObject* windows,
                                             const std::string& name = "HeroEquipment");

    // A card was put on or taken off: the scene refreshes what it shows of the hero.
    eng::Event<Hero&> HeroEquipmentChanged;

    std::shared_ptr<Hero> hero;
    GVConsts::HeroesModes mode = GVConsts::HeroesModes::Quest;
    std::vector<eng::Ref<ItemSelectableIconPanel>> equippedItemsPanels;
    const EquipmentDatabase* iconsDb = nullptr;
    eng::Ref<EquipmentInventoryListPanel> equipmentListDlg;

    void SetCurrentHero(std::shared_ptr<Hero> target, GVConsts::HeroesModes heroesMode);
    bool IsDialogOpen() const;
    // The slot of a category; 0 for one that has no slot.
    static int GetEquippedCategoryIndex(GVConsts::EquipCategories category);
    void SlotClicked(int slot);
    void ListItemSelected(const std::shared_ptr<GameCardEquipment>& item, bool isEquipped);
    void EquipItem(const std::shared_ptr<GameCardEquipment>& item);
    void UnequipItem(const GameCardEquipment& item);
};
