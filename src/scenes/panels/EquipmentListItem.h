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
class GameCardEquipment;

// One row of the shop's list: the card's picture, name, category and value, selected or greyed out.
class EquipmentListItem : public BaseUI {
public:
    static constexpr float HEIGHT = 96.0f;

    // A row as wide as the list that holds it.
    static EquipmentListItem* Create(eng::GameObject* parent, const std::string& name);

    std::shared_ptr<GameCardEquipment> Item;
    int ItemIdx = -1;
    eng::Event<const std::shared_ptr<GameCardEquipment>&, int> OnItemButtonClicked;

    eng::Ref<eng::Image> imgNormalBg, imgSelectedBg, imgPicture, imgGrayCover;
    eng::Ref<eng::Text> txtName, txtCategory, txtValue;

    void SetItem(std::shared_ptr<GameCardEquipment> item, int itemIdx, const std::string& picture,
                 const std::string& value);
    bool IsSelected() const { return isSelected; }
    void SetIsSelected(bool value);
    bool IsGrayed() const { return isGrayed; }
    void SetIsGrayed(bool value);

private:
    bool isSelected = false, isGrayed = false;
};
