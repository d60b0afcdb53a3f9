/*
 * Builds one clickable shop row and keeps its widgets in step with the card and flags it holds.
 * Create lays out the widgets and wires the button, SetItem fills them, and the two setters switch
 * the backgrounds and the grey cover. The row decides nothing itself: the list that owns it
 * supplies the picture path and the price text, and chooses which row is selected or greyed.
 */
#include "scenes/panels/EquipmentListItem.h"

#include "characters/CardsHelper.h"
#include "core/cards/GameCardEquipment.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelIcons.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
using eng::TextAlignment;
}

EquipmentListItem* EquipmentListItem::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.0f, 0.0f}, {600.0f, HEIGHT});
    auto* row = root->AddComponent<EquipmentListItem>();
    row->imgNormalBg = W::AddImage(W::Fill("NormalBg", root), W::CARD_COLOUR);
    row->imgSelectedBg = W::AddImage(W::Fill("SelectedBg", root), W::SELECTED_COLOUR);
    eng::GameObject* holder = W::Box("PictureHolder", root, {0.0f, 0.5f}, {80.0f, 80.0f}, {8.0f, 0.0f});
    W::AddImage(holder, W::HOLDER_COLOUR);
    row->imgPicture = W::AddImage(W::Fill("Picture", holder, 4.0f), glm::vec4(1.0f));
    row->imgPicture->IsPreservingAspect = true;
    // Name and category take the width left of the price, which stays at the right edge.
    const auto leftColumn = [&](const char* label, float top, float height, float maxSize) {
        eng::GameObject* o = W::Widget(label, root);
        auto* rect = W::RectOf(o);
        rect->AnchorMin = {0.0f, 0.0f};
        rect->AnchorMax = {1.0f, 0.0f};
        rect->Pivot = {0.0f, 0.0f};
        // With the anchors at both sides, the width is the row's width minus 290: 100 for the
        // picture on the left and 190 for the coin and price on the right. A row 600 wide gives a
        // column of 310, from 100 to 410.
        rect->SizeDelta = {-(100.0f + 190.0f), height};
        rect->AnchoredPosition = {100.0f, top};
        return W::AddText(o, maxSize, TextAlignment::Left);
    };
    row->txtName = leftColumn("TxtName", 6.0f, 44.0f, 30.0f);
    row->txtCategory = leftColumn("TxtCategory", 50.0f, 40.0f, 24.0f);
    row->txtCategory->Color = W::MUTED_TEXT;
    W::Picture("Gold", root, {1.0f, 0.5f}, {36.0f, 36.0f}, {-140.0f, 0.0f}, PanelIcons::GOLD);
    row->txtValue = W::Label("TxtValue", root, {1.0f, 0.5f}, {130.0f, 44.0f}, {-8.0f, 0.0f}, 28.0f,
                             TextAlignment::Right);
    row->imgGrayCover = W::AddImage(W::Fill("GrayCover", root), W::GRAY_COVER);
    // Item and ItemIdx are read when the button is pressed, so a later SetItem needs no new
    // listener. The handler does not look at the grey state: a greyed row still reports its card.
    W::MakeButton(root)->Clicked.Add(row, [row] { row->OnItemButtonClicked.Raise(row->Item, row->ItemIdx); });
    // Brings the widgets in line with the starting flags: the normal background on, the selected
    // one and the grey cover off.
    row->SetIsSelected(false);
    row->SetIsGrayed(false);
    return row;
}

void EquipmentListItem::SetItem(std::shared_ptr<GameCardEquipment> item, int itemIdx, const std::string& picture,
                                const std::string& value) {
    Item = std::move(item);
    ItemIdx = itemIdx;
    // The texts below are read from the card, so a null one stops here with only Item and ItemIdx
    // updated.
    if (!Item) return;
    if (imgPicture) imgPicture->SpritePath = picture;
    SetText(txtName.Get(), Item->Name);
    SetText(txtCategory.Get(), CardsHelper::GetEquipmentCategoryName(*Item));
    SetText(txtValue.Get(), value);
}

void EquipmentListItem::SetIsSelected(bool value) {
    isSelected = value;
    SetActive(imgNormalBg.Get(), !value);
    SetActive(imgSelectedBg.Get(), value);
}

void EquipmentListItem::SetIsGrayed(bool value) {
    isGrayed = value;
    SetActive(imgGrayCover.Get(), value);
}
