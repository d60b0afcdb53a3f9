#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/objects/Ref.h"
#include "engine/ui/Text.h"
#include "scenes/panels/PanelWidgets.h"

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollView;
}
class BaseUIScene;

// The shapes the menu scenes are laid out from, beside the panels' own (PanelWidgets): in canvas units of the
// 1280 x 720 reference canvas, which matches the screen's width (on a phone of 800 x 480 it is 1280 x 768 at
// 0.625 pixels a unit), texts never below MIN_TEXT_SIZE. Captions given as keys are language texts of the
// interface table that follow a change of language.
class MenuWidgets : public PanelWidgets {
public:
    MenuWidgets() = delete;

    static constexpr glm::vec4 BACKGROUND{0.07f, 0.06f, 0.05f, 1.0f};
    static constexpr glm::vec4 PANEL{0.14f, 0.11f, 0.09f, 0.95f};
    static constexpr glm::vec4 ROW = CARD_COLOUR;
    static constexpr glm::vec4 BUTTON = BUTTON_COLOUR;
    static constexpr glm::vec4 BUTTON_SELECTED{0.78f, 0.55f, 0.22f, 1.0f};
    static constexpr glm::vec4 BUTTON_DANGER{0.45f, 0.16f, 0.13f, 1.0f};
    static constexpr glm::vec4 TITLE_TEXT{0.96f, 0.84f, 0.52f, 1.0f};
    static constexpr glm::vec4 BODY_TEXT{0.92f, 0.90f, 0.86f, 1.0f};
    static constexpr glm::vec2 BACK_BUTTON_SIZE{170.0f, 64.0f};
    static constexpr float TITLE_HEIGHT = 80.0f;
    // Room each side of the title for the buttons of the title bar.
    static constexpr float TITLE_SIDE = 260.0f;
    // Below the title bar: where a scene's content starts.
    static constexpr float CONTENT_TOP = 100.0f;

    // The object of a menu scene: the controller's object named after the scene, its canvas (child "Canvas",
    // the controller's uiCanvas) with the background and the help panel. The controller is added by the caller;
    // Attach hands it the canvas.
    static eng::GameObject* SceneRoot(const std::string& sceneName, eng::GameObject*& canvas);
    static void Attach(BaseUIScene* controller, eng::GameObject* canvas);
    // The scene's title across the top, from a language key (empty: filled by the scene).
    static eng::Text* Title(eng::GameObject* canvas, const std::string& key);
    // The button "ButtonBack" at the top left, calling the scene's Back.
    static eng::Button* BackButton(eng::GameObject* canvas, BaseUIScene* scene);

    // A click handler calling the scene's method while the scene exists.
    template <class S>
    static std::function<void()> Calls(S* scene, void (S::*method)()) {
        return [ref = eng::Ref<S>(scene), method] {
            if (S* s = ref.Get()) (s->*method)();
        };
    }

    // A language text of the interface table that follows language changes.
    static eng::Text* ResourceLabel(const std::string& name, eng::GameObject* parent, const std::string& key,
                                    glm::vec2 anchor, glm::vec2 size, glm::vec2 position, float maxSize);
    // A pressable box with a caption (its child "Label") and the click sound: a language key of the interface
    // table when `isKey`, else the text itself.
    static eng::Button* Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, const std::string& caption, std::function<void()> clicked,
                               bool isKey = true, glm::vec4 colour = BUTTON);
    // The button's look for a selected tab or a normal one.
    static void SetSelected(eng::Button* button, bool selected);
    // A window of `size` centred on the canvas over a shade, built inactive, with a title across the top of its
    // panel: the language text of `titleKey`, or filled by the window when the key is empty. The window's
    // component goes on `root`, its content under `panel`.
    struct Window {
        eng::GameObject* root;
        eng::GameObject* panel;
        eng::Text* title;
    };
    static Window TitledWindow(const std::string& name, eng::GameObject* canvas, glm::vec2 size,
                               const std::string& titleName, const std::string& titleKey = {});

    // A row of a list (named `name`), `height` tall across the list, in the rows' colour.
    static eng::GameObject* ListRow(const std::string& name, eng::GameObject* parent, float height);
    // A left-aligned text of a row, placed from the row's top left.
    static eng::Text* RowText(const std::string& name, eng::GameObject* row, glm::vec2 size, glm::vec2 position,
                              float maxSize, glm::vec4 colour = BODY_TEXT);
    // A button of a row, captioned from a language key, and the field that keeps it.
    struct RowButton {
        eng::Ref<eng::Button>* field;
        const char* name;
        const char* captionKey;
        std::function<void()> clicked;
        glm::vec4 colour = BUTTON;
    };
    // The row's buttons from its right edge leftwards, `gap` apart, centred on its height.
    static void RowButtons(eng::GameObject* row, glm::vec2 size, float gap, const std::vector<RowButton>& buttons);
    // A scrolling column inside the margins of the parent (a box named `name`); rows go under the returned
    // content ("Content"), which grows with them and is emptied by ClearRows.
    static eng::GameObject* ScrollColumn(const std::string& name, eng::GameObject* parent, float left, float top,
                                       float right, float bottom, float spacing, eng::ScrollView** view = nullptr);
    // A text of `height` (named `textName`, from its top left) that scrolls in such a column.
    struct ScrollingText {
        eng::Text* text;
        eng::ScrollView* view;
    };
    static ScrollingText ScrollText(const std::string& name, eng::GameObject* parent, float left, float top,
                                    float right, float bottom, const std::string& textName, float height,
                                    float maxSize);
};
