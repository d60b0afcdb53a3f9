#pragma once
#include <string>

#include "engine/core/Resources.h"
#include "engine/objects/Component.h"

namespace eng {
class GameObject;
class Text;
}

// Base of the scene components that are not windows. The widget operations take a missing target calmly, so
// a scene whose layout lacks a widget still runs; windows use the same operations (BaseUIWindow).
class BaseUI : public eng::Component {
public:
    // A picture by resource path (a placeholder when missing).
    static eng::Picture GetSprite(const std::string& spriteName);
    static void SetText(eng::Text* txt, const std::string& value);
    // Sets the text and shows the widget when `value` is not empty; hides it otherwise (the old text stays).
    static void SetTextAndActive(eng::Text* txt, const std::string& value);
    static void SetActive(eng::Component* t, bool isActive);
    static void SetActive(eng::GameObject* t, bool isActive);
};
