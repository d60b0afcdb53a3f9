#include "scenes/BaseUI.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"

eng::Picture BaseUI::GetSprite(const std::string& spriteName) { return eng::Resources::LoadPicture(spriteName); }

void BaseUI::SetText(eng::Text* txt, const std::string& value) {
    if (txt) txt->Value = value;
}

void BaseUI::SetTextAndActive(eng::Text* txt, const std::string& value) {
    if (!txt) return;
    if (!value.empty()) txt->Value = value;
    txt->Owner()->SetActive(!value.empty());
}

void BaseUI::SetActive(eng::Component* t, bool isActive) {
    if (t) SetActive(t->Owner(), isActive);
}

void BaseUI::SetActive(eng::GameObject* t, bool isActive) {
    try {
        if (t) t->SetActive(isActive);
    } catch (const std::exception& error) {
        eng::Log::Error(std::string("Error: ") + error.what());
    }
}
