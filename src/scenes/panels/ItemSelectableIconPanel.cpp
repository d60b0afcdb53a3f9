/*
 * Builds a square icon out of stacked images and switches those layers on and off to show its
 * state. The Display methods choose between the card's picture, the category's picture and the
 * bare frame, while the selected, grayed and filler flags drive three covers through
 * RefreshCovers. The two groups do not affect each other, so a change of picture keeps the
 * selection. A press raises OnItemButtonClicked with the card and index last given to
 * SetCurrentItem.
 */
#include "scenes/panels/ItemSelectableIconPanel.h"

#include "core/cards/GameCard.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/panels/PanelWidgets.h"

namespace {
using W = PanelWidgets;
}

ItemSelectableIconPanel* ItemSelectableIconPanel::Create(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* root = W::Box(name, parent, {0.0f, 0.0f}, {SIZE, SIZE});
    W::RectOf(root)->Pivot = {0.5f, 0.5f};
    auto* panel = root->AddComponent<ItemSelectableIconPanel>();
    // The layers are made from back to front. The margin of -5 makes this cover reach 5 units past
    // each edge, so it shows as a glow around the frame that hides its middle.
    panel->selectedCover = W::AddImage(W::Fill("SelectedCover", root, -5.0f), W::HIGHLIGHT_COLOUR);
    panel->imgFrame = W::AddImage(W::Fill("Frame", root), DialogLook::Frame);
    // Inset by 4 units, so that a rim of the frame that wide stays visible around it.
    W::AddImage(W::Fill("Back", root, 4.0f), W::HOLDER_COLOUR);
    panel->imgCategory = W::AddImage(W::Fill("Category", root, 18.0f), {1.0f, 1.0f, 1.0f, 0.45f});
    panel->imgCategory->IsPreservingAspect = true;
    panel->imgIcon = W::AddImage(W::Fill("Icon", root, 6.0f), glm::vec4(1.0f));
    panel->imgIcon->IsPreservingAspect = true;
    panel->grayedCover = W::AddImage(W::Fill("GrayedCover", root), W::GRAY_COVER);
    panel->fillerCover = W::AddImage(W::Fill("FillerCover", root), {0.10f, 0.08f, 0.07f, 0.9f});
    panel->txtNoEquipment = W::Label("TxtNoEquipment", root, {0.5f, 1.0f}, {SIZE - 8.0f, 32.0f}, {0.0f, -4.0f}, 24.0f);
    panel->txtNoEquipment->Value = GRes::GetString("itemNoEquipment");
    panel->txtHasEquipment = W::Label("TxtHasEquipment", root, {1.0f, 0.0f}, {32.0f, 32.0f}, {-4.0f, 4.0f}, 28.0f);
    panel->txtHasEquipment->Value.assign(1, '+');
    panel->txtHasEquipment->Color = W::HIGHLIGHT_COLOUR;
    // MakeButton has already attached the click sound; this adds the report of the press beside
    // it.
    W::MakeButton(root)->Clicked.Add(panel, [panel] { panel->ButtonClicked(); });
    // A new icon starts as an empty framed slot with no marks and no covers, since all three flags
    // begin as false.
    panel->DisplayEquipmentText(false, false);
    panel->DisplayFrameOnly();
    panel->RefreshCovers();
    return panel;
}

// Only the card, its index and the marks change here. The picture stays as it was until
// DisplayIcon or another Display method is called, and the selected, grayed and filler flags carry
// over to the new card.
void ItemSelectableIconPanel::SetCurrentItem(std::shared_ptr<GameCard> item, int itemIdx) {
    Item = std::move(item);
    ItemIdx = itemIdx;
    RefreshCovers();
    DisplayEquipmentText(false, false);
}

void ItemSelectableIconPanel::DisplayIcon(const std::string& sprite, bool displayFrame) {
    if (imgIcon) imgIcon->SpritePath = sprite;
    SetActive(imgIcon.Get(), true);
    SetActive(imgFrame.Get(), displayFrame);
    SetActive(imgCategory.Get(), false);
}

// Shows whatever SetCategoryPicture last stored; that method sets the path without making the
// layer visible, so the two can be called in either order.
void ItemSelectableIconPanel::DisplayCategory() {
    SetActive(imgIcon.Get(), false);
    SetActive(imgFrame.Get(), true);
    SetActive(imgCategory.Get(), true);
}

void ItemSelectableIconPanel::DisplayFrameOnly() {
    SetActive(imgIcon.Get(), false);
    SetActive(imgCategory.Get(), false);
    SetActive(imgFrame.Get(), true);
}

void ItemSelectableIconPanel::DisplayEquipmentText(bool noEquipment, bool hasEquipment) {
    SetActive(txtNoEquipment.Get(), noEquipment);
    SetActive(txtHasEquipment.Get(), hasEquipment);
}

void ItemSelectableIconPanel::SetCategoryPicture(const std::string& sprite) {
    if (imgCategory) imgCategory->SpritePath = sprite;
}

void ItemSelectableIconPanel::SetIsSelected(bool value) {
    isSelected = value;
    RefreshCovers();
}

void ItemSelectableIconPanel::SetIsGrayed(bool value) {
    isGrayed = value;
    RefreshCovers();
}

void ItemSelectableIconPanel::SetIsFiller(bool value) {
    isFiller = value;
    RefreshCovers();
}

// Each cover follows its own flag, so several can show at once; an icon can be selected and grayed
// together. Every setter of a flag must end here, or the screen keeps the old state.
void ItemSelectableIconPanel::RefreshCovers() {
    SetActive(selectedCover.Get(), isSelected);
    SetActive(grayedCover.Get(), isGrayed);
    SetActive(fillerCover.Get(), isFiller);
}
