#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "core/GVConsts.h"
#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/IconDatabase.h"
#include "scenes/panels/CardWindow.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
}
class CombatDieImage;
class GameCard;
class GameCardEquipment;
class GameCardItem;
class Hero;

// One card of equipment or a consumable with its picture, texts, price, dice and up to three buttons whose
// captions and visibility follow the mode (buy, sell, equip, take off, pick up, use). It serves as a cell of the
// card lists and, as a window, as a pop-up with a close button and the Back key.
class ItemDetailsPanel : public CardWindow {
public:
    static constexpr glm::vec2 SIZE{480.0f, 620.0f};
    static constexpr int DICE_COUNT = 6;
    static constexpr const char* TEMPLATE = "Common/Prefabs/ItemDetails";

    // A card under `parent`: a window (hidden, centred on the parent, over a shade) or a list cell.
    static ItemDetailsPanel* Create(eng::GameObject* parent, bool isWindow, const std::string& name = "ItemDetails");

    GVConsts::ItemDetailsModes Mode = GVConsts::ItemDetailsModes::MarketBuy;
    GVConsts::HeroesModes HeroesMode = GVConsts::HeroesModes::Quest;
    std::shared_ptr<GameCard> Item;
    int ItemIdx = -1;
    std::shared_ptr<Hero> currentHero;

    eng::Event<const std::shared_ptr<GameCard>&, int, GVConsts::ItemDetailsModes> ButtonSingleClicked;
    eng::Event<const std::shared_ptr<GameCard>&, int> ButtonDoubleLeftClicked;
    eng::Event<const std::shared_ptr<GameCard>&, int> ButtonDoubleRightClicked;

    eng::Ref<eng::Text> txtTitle, txtName, txtCategory, txtDescription, txtAllowedHeroes, txtPrice, txtDiceIncrease,
        txtEffect, txtEquippedBy;
    eng::Ref<eng::Image> imgPicture, imgPictureHolder, imgGold, imgDiceIcon;
    eng::Ref<eng::GameObject> pricePanel, diceRow, diceRowAbsolute, diceRowIncrease;
    std::vector<eng::Ref<CombatDieImage>> diceImages;
    eng::Ref<eng::Button> btnSingle, btnDoubleLeft, btnDoubleRight;
    const EquipmentDatabase* equipmentDb = nullptr;
    const ItemsDatabase* itemsDb = nullptr;

    void SetCurrentMode(GVConsts::ItemDetailsModes mode, GVConsts::HeroesModes heroesMode);
    void SetCurrentHero(std::shared_ptr<Hero> hero) { currentHero = std::move(hero); }
    // No card hides the panel; a spell card is refused (logged) and hides it too.
    void SetCurrentItem(std::shared_ptr<GameCard> item, int itemIdx);
    void ButtonSingleClick();
    void ButtonDoubleLeftClick();
    void ButtonDoubleRightClick();

private:
    void ShowItemCard(const GameCardItem& card);
    void ShowEquipmentCard(const GameCardEquipment& card);
    void ShowDiceRow(const GameCardEquipment& card);
    void ShowButtons();
    void SetPicture(const std::string& sprite);
};
