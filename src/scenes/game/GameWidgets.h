#pragma once
#include <functional>
#include <string>

#include <glm/glm.hpp>

namespace eng {
class Button;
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

    // --- the windows of the level's flow (pause menu, level end), in the look of the scene framework's dialogs
    static constexpr glm::vec2 COLUMN_BUTTON_SIZE{320.0f, 62.0f};
    static constexpr float COLUMN_BUTTON_SPACING = 76.0f;

    // A plain widget with its rectangle.
    static eng::GameObject* Widget(const std::string& name, eng::GameObject* parent);
    // A framed panel of `size` centred on the canvas (the shared panels' frame: "Frame/Panel"), over a shade that
    // takes the pointer; built inactive. The window component goes on the returned object; content goes under
    // `panel`.
    static eng::GameObject* Window(const std::string& name, eng::GameObject* parent, glm::vec2 size,
                                   eng::GameObject*& panel);
    // A centred text across the panel, its top `top` units below the panel's; a title in the title colour.
    static eng::Text* TextRow(eng::GameObject* panel, const std::string& name, float top, float height, float maxSize,
                              bool isTitle = false);
    // A button captioned from the shared texts, in the panel's column of buttons at `row` (from 0).
    static eng::Button* ColumnButton(eng::GameObject* panel, const std::string& name, const std::string& captionKey,
                                     float firstTop, int row);
};
