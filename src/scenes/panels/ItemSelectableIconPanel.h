#pragma once
#include <memory>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUI.h"

namespace eng {
class GameObject;
class Image;
class Text;
}
class GameCard;

// A square icon of a card (or of an empty slot showing its category's picture) that can be selected, greyed out
// or stand as a filler; pressed, it reports its card and place.
class ItemSelectableIconPanel : public BaseUI {
public:
    static constexpr float SIZE = 112.0f;
    static constexpr const char* TEMPLATE = "Common/Prefabs/ItemSelectableIcon";

    static ItemSelectableIconPanel* Create(eng::GameObject* parent, const std::string& name = "ItemIcon");

    std::shared_ptr<GameCard> Item;
    int ItemIdx = -1;
    eng::Event<const std::shared_ptr<GameCard>&, int> OnItemButtonClicked;

    eng::Ref<eng::Image> imgFrame, imgIcon, imgCategory, selectedCover, grayedCover, fillerCover;
    eng::Ref<eng::Text> txtNoEquipment, txtHasEquipment;

    // Keeps the card and refreshes the covers; the two equipment marks are hidden.
    void SetCurrentItem(std::shared_ptr<GameCard> item, int itemIdx);
    // The card's picture, framed or not; the category picture is hidden.
    void DisplayIcon(const std::string& sprite, bool displayFrame);
    // The category's picture in a frame, no card picture.
    void DisplayCategory();
    void DisplayFrameOnly();
    void DisplayEquipmentText(bool noEquipment, bool hasEquipment);
    void SetCategoryPicture(const std::string& sprite);

    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool IsGrayed() const { return isGrayed; }
    void SetIsGrayed(bool value);
    bool IsFiller() const { return isFiller; }
    void SetIsFiller(bool value);

    void ButtonClicked() { OnItemButtonClicked.Raise(Item, ItemIdx); }

private:
    void RefreshCovers();
    bool isSelected = false, isGrayed = false, isFiller = false;
};
