#pragma once

namespace eng {
class Component;
class RectTransform;
}

class ComponentExtensions {
public:
    ComponentExtensions() = delete;

    // The widget rectangle of the component's object, or null when it is not a widget.
    static eng::RectTransform* rectTransform(const eng::Component* cp);
};
