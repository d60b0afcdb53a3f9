#pragma once
#include <string>

#include <glm/glm.hpp>

#include "engine/ui/Text.h"

#include "engine/ui/LayoutGroup.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollView;
}

// The widget shapes the shared panels are built from, in canvas units of the game's 1280 x 720 reference canvas
// (on a phone of 800 x 480 that canvas is 1280 x 768 at 0.625 pixels a unit). Texts never go below MIN_TEXT_SIZE,
// which stays readable there (14 px); a text that needs more room gets a larger box, never a smaller size.
class PanelWidgets {
public:
    PanelWidgets() = delete;

    static constexpr float MIN_TEXT_SIZE = 23.0f;
    static constexpr glm::vec4 CARD_COLOUR{0.16f, 0.13f, 0.11f, 1.0f};
    static constexpr glm::vec4 HOLDER_COLOUR{0.06f, 0.05f, 0.04f, 1.0f};
    static constexpr glm::vec4 BUTTON_COLOUR{0.55f, 0.35f, 0.15f, 1.0f};
    static constexpr glm::vec4 SELECTED_COLOUR{0.42f, 0.30f, 0.12f, 1.0f};
    static constexpr glm::vec4 HIGHLIGHT_COLOUR{1.0f, 0.82f, 0.30f, 1.0f};
    static constexpr glm::vec4 GRAY_COVER{0.05f, 0.05f, 0.05f, 0.65f};
    static constexpr glm::vec4 MUTED_TEXT{0.72f, 0.68f, 0.60f, 1.0f};

    // A plain widget with its rectangle.
    static eng::GameObject* Widget(const std::string& name, eng::GameObject* parent);
    // A widget of `size` whose point `anchor` sits at that point of its parent, moved by `position`.
    static eng::GameObject* Box(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                glm::vec2 position = glm::vec2(0.0f));
    // A widget over the whole parent, inside the margins.
    static eng::GameObject* Fill(const std::string& name, eng::GameObject* parent, float margin = 0.0f);
    static eng::GameObject* Fill(const std::string& name, eng::GameObject* parent, float left, float top, float right,
                                 float bottom);
    static eng::RectTransform* RectOf(eng::GameObject* o);

    static eng::Image* AddImage(eng::GameObject* o, glm::vec4 colour, const std::string& sprite = {});
    // A box showing a picture (its aspect kept); the engine's placeholder until the picture exists.
    static eng::Image* Picture(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position = glm::vec2(0.0f), const std::string& sprite = {});
    // A best-fit text between MIN_TEXT_SIZE and maxSize.
    static eng::Text* AddText(eng::GameObject* o, float maxSize,
                              eng::TextAlignment alignment = eng::TextAlignment::Center,
                              glm::vec4 colour = glm::vec4(0.92f, 0.90f, 0.86f, 1.0f));
    static eng::Text* Label(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                            glm::vec2 position, float maxSize,
                            eng::TextAlignment alignment = eng::TextAlignment::Center);
    // A pressable box with a caption (its child "Label") and the click sound (its child "ClickAudio").
    static eng::Button* Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, const std::string& caption, glm::vec4 colour = BUTTON_COLOUR);
    // Makes the object pressable with the click sound; the object needs a graphic to take the pointer.
    static eng::Button* MakeButton(eng::GameObject* o);
    // Greys a button out and makes it deaf, or the reverse.
    static void SetInteractable(eng::Button* button, bool interactable);

    // A list that scrolls inside `viewport`, which takes the pointer between the rows so a drag anywhere scrolls:
    // its rows go under the content (named `contentName`), which grows with them. A vertical list sizes its rows
    // to its width; a grid gives them its cell size (set on the layout); a horizontal one scrolls sideways.
    struct ScrollingList {
        eng::GameObject* content;
        eng::LayoutGroup* layout;
        eng::ScrollView* view;
    };
    static ScrollingList ScrollList(eng::GameObject* viewport, eng::LayoutGroup::Kind kind, glm::vec2 spacing,
                                    const std::string& contentName = "GridItems");
    // Empties a list's content: its rows leave the layout at once and go from the scene at the frame's end.
    static void ClearRows(eng::GameObject* content);
    // Lays a list's rows out now, so a row made this frame has its size before its texts are fitted.
    static void LayOutRows(eng::GameObject* content);

    // A framed panel over the whole box (children "Frame" and "Frame/Panel"); the panel holds the content.
    static eng::GameObject* Frame(eng::GameObject* box, glm::vec4 panelColour = CARD_COLOUR);
    // A dark shade across the screen behind a window, taking the pointer so nothing beneath it is pressed.
    static void Shade(eng::GameObject* window);
    // A list window of `size` centred in the parent over a shade, framed, with a title ("TxtTitle") across the
    // top and a close button ("BtnClose") at the top right. The window's component goes on `root`, its content
    // under `panel`; the window wires the close button.
    struct ListWindow {
        eng::GameObject* root;
        eng::GameObject* panel;
        eng::Text* title;
        eng::Button* close;
    };
    static ListWindow ClosableListWindow(const std::string& name, eng::GameObject* parent, glm::vec2 size);
};
