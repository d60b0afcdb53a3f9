#include "scenes/game/GameWidgets.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

eng::GameObject* GameWidgets::Box(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position, glm::vec4 colour) {
    eng::GameObject* box = eng::GameObject::Create(name, parent);
    box->AddComponent<eng::RectTransform>()->SetAnchoredBox(anchor, size, position);
    box->AddComponent<eng::Image>()->Color = colour;
    return box;
}

eng::Text* GameWidgets::Label(eng::GameObject* parent, const std::string& value, float size) {
    eng::GameObject* label = eng::GameObject::Create("Label", parent);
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
    if (auto* image = button->GetComponent<eng::Image>()) image->Color.a = interactable ? 1.0f : 0.4f;
}

void GameWidgets::SetCaption(eng::GameObject* button, const std::string& caption) {
    if (!button) return;
    for (eng::GameObject* child : button->Children())
        if (auto* text = child->GetComponent<eng::Text>()) text->Value = caption;
}
