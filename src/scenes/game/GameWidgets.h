#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace eng {
class GameObject;
class Text;
}

// The few widget shapes the in-game panels are built from: a coloured box, a text filling its parent and a
// labelled button, laid out in canvas units of the game's 1280 x 720 reference canvas.
class GameWidgets {
public:
    GameWidgets() = delete;

    static constexpr glm::vec4 PANEL_COLOUR{0.1f, 0.08f, 0.06f, 0.92f};
    static constexpr glm::vec4 BUTTON_COLOUR{0.55f, 0.35f, 0.15f, 1.0f};

    static eng::GameObject* Box(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position, glm::vec4 colour = PANEL_COLOUR);
    static eng::Text* Label(eng::GameObject* parent, const std::string& value, float size);
    // A button named `name` whose label is `caption`; the label is the button's child "Label".
    static eng::GameObject* Button(const std::string& name, eng::GameObject* parent, const std::string& caption,
                                   glm::vec2 anchor, glm::vec2 size, glm::vec2 position, std::function<void()> clicked);
    // Greys a button out and makes it deaf, or the reverse.
    static void SetInteractable(eng::GameObject* button, bool interactable);
    static void SetCaption(eng::GameObject* button, const std::string& caption);
};
