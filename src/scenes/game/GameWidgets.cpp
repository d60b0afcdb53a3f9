/*
 * Makes the basic pieces the game screen's panels and windows are built from: boxes, labels,
 * buttons, text rows and hidden window frames. Each maker creates an object under the given
 * parent, places it by anchor and hands back the object or the component the caller will need
 * later. The pieces are plain engine objects with no state kept here, so the setters find a
 * button's parts again through its components and children.
 */
#include "scenes/game/GameWidgets.h"

#include <algorithm>

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/DialogLook.h"
#include "scenes/panels/PanelWidgets.h"

eng::GameObject* GameWidgets::Box(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position, glm::vec4 colour) {
    eng::GameObject* box = eng::GameObject::Create(name, parent);
    box->AddComponent<eng::RectTransform>()->SetAnchoredBox(anchor, size, position);
    box->AddComponent<eng::Image>()->Color = colour;
    return box;
}

eng::Text* GameWidgets::Label(eng::GameObject* parent, const std::string& value, float size) {
    eng::GameObject* label = eng::GameObject::Create("Label", parent);
    // The margins are 8 at the sides and 4 above and below, so a button of 180 by 56 leaves 164 by
    // 48 for its text. Best fit shrinks a long text, down to 12.
    label->AddComponent<eng::RectTransform>()->SetStretched(8.0f, 4.0f, 8.0f, 4.0f);
    auto* text = label->AddComponent<eng::Text>();
    text->Value = value;
    text->FontSize = size;
    text->IsBestFit = true;
    text->MinSize = 12.0f;
    text->MaxSize = size;
    text->Alignment = eng::TextAlignment::Center;
    text->Color = {1.0f, 1.0f, 1.0f, 1.0f};
    return text;
}

// Returns the object and not its button component, which is the form that SetInteractable and
// SetCaption take. The caption is a child object, and SetCaption relies on that.
eng::GameObject* GameWidgets::Button(const std::string& name, eng::GameObject* parent, const std::string& caption,
                                     glm::vec2 anchor, glm::vec2 size, glm::vec2 position,
                                     std::function<void()> clicked) {
    eng::GameObject* button = Box(name, parent, anchor, size, position, BUTTON_COLOUR);
    button->AddComponent<eng::Button>()->Clicked.Add(std::move(clicked));
    Label(button, caption, 24.0f);
    return button;
}

void GameWidgets::SetInteractable(eng::GameObject* button, bool interactable) {
    if (!button) return;
    if (auto* b = button->GetComponent<eng::Button>()) b->Interactable = interactable;
    // The alpha is overwritten with 1 or 0.4, whatever it was before. Only the background fades;
    // the caption keeps its colour.
    if (auto* image = button->GetComponent<eng::Image>()) image->Color.a = interactable ? 1.0f : 0.4f;
}

void GameWidgets::SetCaption(eng::GameObject* button, const std::string& caption) {
    if (!button) return;
    // Only direct children are searched, and each one with a text gets the caption, so a button
    // with a second text child would show it twice.
    for (eng::GameObject* child : button->Children())
        if (auto* text = child->GetComponent<eng::Text>()) text->Value = caption;
}

// --- the windows of the level's flow

namespace Look = DialogLook;

eng::GameObject* GameWidgets::Widget(const std::string& name, eng::GameObject* parent) {
    return PanelWidgets::Widget(name, parent);
}

// The root comes back inactive and must be shown by its owner. The caller's content belongs in the
// frame handed out through panel, which lies over the shade.
eng::GameObject* GameWidgets::Window(const std::string& name, eng::GameObject* parent, glm::vec2 size,
                                     eng::GameObject*& panel) {
    eng::GameObject* root = eng::GameObject::Create(name, parent);
    root->SetActive(false);
    root->AddComponent<eng::RectTransform>()->SetAnchoredBox({0.5f, 0.5f}, size);
    PanelWidgets::Shade(root);
    panel = PanelWidgets::Frame(root, Look::Panel);
    return root;
}

eng::Text* GameWidgets::TextRow(eng::GameObject* panel, const std::string& name, float top, float height,
                                float maxSize, bool isTitle) {
    eng::GameObject* o = Widget(name, panel);
    auto* rect = o->GetComponent<eng::RectTransform>();
    rect->AnchorMin = {0.0f, 0.0f};
    rect->AnchorMax = {1.0f, 0.0f};
    rect->Pivot = {0.5f, 0.0f};
    // The row is stretched across the panel, so the width here is a difference: -40 leaves 20 at
    // each side, and a 760 wide panel gets a row of 720. The top is counted down from the panel's
    // upper edge.
    rect->SizeDelta = {-40.0f, height};
    rect->AnchoredPosition = {0.0f, top};
    auto* text = o->AddComponent<eng::Text>();
    text->Color = isTitle ? Look::TitleText : Look::BodyText;
    text->Alignment = eng::TextAlignment::Center;
    text->IsBestFit = true;
    text->MinSize = PanelWidgets::MIN_TEXT_SIZE;
    // Keeps the largest size from falling below the smallest when a caller asks for very small
    // text.
    text->MaxSize = std::max(maxSize, PanelWidgets::MIN_TEXT_SIZE);
    return text;
}

eng::Button* GameWidgets::ColumnButton(eng::GameObject* panel, const std::string& name, const std::string& captionKey,
                                       float firstTop, int row) {
    eng::GameObject* o = Widget(name, panel);
    auto* rect = o->GetComponent<eng::RectTransform>();
    // Row 0 stands at firstTop and each further row one spacing lower, so row 2 is at firstTop
    // plus twice the spacing.
    rect->SetAnchoredBox({0.5f, 0.0f}, COLUMN_BUTTON_SIZE, {0.0f, firstTop + COLUMN_BUTTON_SPACING * static_cast<float>(row)});
    o->AddComponent<eng::Image>()->Color = GameWidgets::BUTTON_COLOUR;
    eng::GameObject* label = Widget("Label", o);
    label->GetComponent<eng::RectTransform>()->SetStretched(8, 4, 8, 4);
    auto* text = label->AddComponent<eng::Text>();
    text->Color = Look::BodyText;
    text->Alignment = eng::TextAlignment::Center;
    text->IsBestFit = true;
    text->MinSize = PanelWidgets::MIN_TEXT_SIZE;
    text->MaxSize = 28.0f;
    text->Value = GRes::GetString(captionKey);
    return PanelWidgets::MakeButton(o);  // with the click of the shared panels' buttons
}
