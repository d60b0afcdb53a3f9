/*
 * Creates the building blocks the menu scenes share: the scene's root and canvas, title bars,
 * buttons, windows, list rows and scrolling areas. A scene calls SceneRoot first, adds its widgets
 * to the canvas it gets back, and calls Attach at the end to link the controller and lay the help
 * pages on top. Anchors run from the top left, so an offset from the right or bottom edge is
 * negative. Texts given by key get a ResourceText component instead of a fixed string.
 */
#include "menus/MenuWidgets.h"

#include "core/lang/ResourceText.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/BaseUIScene.h"
#include "scenes/SceneTemplates.h"
#include "scenes/game/GameWidgets.h"

using eng::GameObject;

GameObject* MenuWidgets::SceneRoot(const std::string& sceneName, GameObject*& canvas) {
    // The templates must be registered before Attach creates the help panel from one of them.
    SceneTemplates::Register();
    GameObject* root = GameObject::Create(sceneName);
    canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<eng::Canvas>();
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    scaler->ReferenceResolution = {SceneTemplates::REFERENCE_WIDTH, SceneTemplates::REFERENCE_HEIGHT};
    scaler->MatchWidthOrHeight = 0.0f;
    // Made first, so that widgets added to the canvas later lie above it.
    AddImage(Fill("Background", canvas), BACKGROUND);
    return root;
}

void MenuWidgets::Attach(BaseUIScene* controller, GameObject* canvas) {
    controller->uiCanvas = canvas->GetComponent<eng::Canvas>();
    // Last, so the help pages cover the scene's own widgets.
    eng::Instantiate(SceneTemplates::HELP_PANEL, canvas);
}

eng::Text* MenuWidgets::Title(GameObject* canvas, const std::string& key) {
    GameObject* bar = Box("TitleBar", canvas, {0.5f, 0.0f}, {SceneTemplates::REFERENCE_WIDTH, TITLE_HEIGHT});
    // Box gives a bar of fixed width around the middle; these anchors tie it to both side edges
    // instead, so it follows the real width of the canvas.
    RectOf(bar)->AnchorMin = {0.0f, 0.0f};
    RectOf(bar)->AnchorMax = {1.0f, 0.0f};
    // With the anchors apart, the size counts on top of the distance between them. The width must
    // therefore drop to 0, or the bar would stick out by the reference width.
    RectOf(bar)->SizeDelta = {0.0f, TITLE_HEIGHT};
    AddImage(bar, PANEL);
    GameObject* title = Fill("Title", bar, TITLE_SIDE, 4.0f, TITLE_SIDE, 4.0f);
    eng::Text* text = AddText(title, 44.0f, eng::TextAlignment::Center, TITLE_TEXT);
    // With an empty key the text stays blank for the caller to fill in.
    if (!key.empty()) title->AddComponent<ResourceText>(key);
    return text;
}

eng::Button* MenuWidgets::BackButton(GameObject* canvas, BaseUIScene* scene) {
    // The click goes through a reference and calls the virtual ButtonBackClicked, so each scene's
    // own Back handling applies, and nothing happens once the scene is gone.
    const eng::Ref<BaseUIScene> ref(scene);
    return Button("ButtonBack", canvas, {0.0f, 0.0f}, BACK_BUTTON_SIZE,
                  {12.0f, (TITLE_HEIGHT - BACK_BUTTON_SIZE.y) / 2.0f}, "menuBack", [ref] {
                      if (ref) ref->ButtonBackClicked();
                  });
}

eng::Text* MenuWidgets::ResourceLabel(const std::string& name, GameObject* parent, const std::string& key,
                                      glm::vec2 anchor, glm::vec2 size, glm::vec2 position, float maxSize) {
    eng::Text* text = Label(name, parent, anchor, size, position, maxSize);
    text->Owner()->AddComponent<ResourceText>(key);
    return text;
}

eng::Button* MenuWidgets::Button(const std::string& name, GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                 glm::vec2 position, const std::string& caption, std::function<void()> clicked,
                                 bool isKey, glm::vec4 colour) {
    // For a key the button starts with an empty caption, and the component added below supplies
    // the text. Otherwise `caption` itself is shown.
    eng::Button* button = PanelWidgets::Button(name, parent, anchor, size, position, isKey ? "" : caption, colour);
    // Relies on PanelWidgets::Button naming the caption's object "Label"; the two have to change
    // together.
    if (isKey) button->Owner()->FindChild("Label")->AddComponent<ResourceText>(caption);
    // An empty function is not subscribed, since calling it on a click would throw.
    if (clicked) button->Clicked.Add(std::move(clicked));
    return button;
}

void MenuWidgets::SetSelected(eng::Button* button, bool selected) {
    if (!button) return;
    // Writes one of the two standard colours, so a button made with a colour of its own loses it
    // here.
    if (auto* image = button->Owner()->GetComponent<eng::Image>()) image->Color = selected ? BUTTON_SELECTED : BUTTON;
}

MenuWidgets::Window MenuWidgets::TitledWindow(const std::string& name, GameObject* canvas, glm::vec2 size,
                                              const std::string& titleName, const std::string& titleKey) {
    Window window{};
    window.root = GameWidgets::Window(name, canvas, size, window.panel);
    const glm::vec2 titleSize{size.x - 60.0f, 60.0f};
    const glm::vec2 titlePosition{0.0f, 16.0f};
    // Without a key the title is a plain empty-keyed label, reachable through `window.title` for
    // the caller to set.
    window.title = titleKey.empty()
                       ? Label(titleName, window.panel, {0.5f, 0.0f}, titleSize, titlePosition, 40.0f)
                       : ResourceLabel(titleName, window.panel, titleKey, {0.5f, 0.0f}, titleSize, titlePosition, 40.0f);
    window.title->Color = TITLE_TEXT;
    return window;
}

GameObject* MenuWidgets::ListRow(const std::string& name, GameObject* parent, float height) {
    GameObject* row = Widget(name, parent);
    RectOf(row)->SizeDelta = {0.0f, height};
    AddImage(row, ROW);
    return row;
}

eng::Text* MenuWidgets::RowText(const std::string& name, GameObject* row, glm::vec2 size, glm::vec2 position,
                                float maxSize, glm::vec4 colour) {
    // The position counts right and down from the row's top left corner.
    return AddText(Box(name, row, {0.0f, 0.0f}, size, position), maxSize, eng::TextAlignment::Left, colour);
}

void MenuWidgets::RowButtons(GameObject* row, glm::vec2 size, float gap, const std::vector<RowButton>& buttons) {
    // The buttons are placed from the right edge towards the left, so the first entry is the
    // rightmost. With a width of 100 and a gap of 10 the offsets are -16, -126 and -236.
    float x = -16.0f;
    // Each new button is written back through the entry's `field`, which must therefore point to a
    // valid place.
    for (const RowButton& b : buttons) {
        *b.field = Button(b.name, row, {1.0f, 0.5f}, size, {x, 0.0f}, b.captionKey, b.clicked, true, b.colour);
        x -= size.x + gap;
    }
}

GameObject* MenuWidgets::ScrollColumn(const std::string& name, GameObject* parent, float left, float top,
                                      float right, float bottom, float spacing, eng::ScrollView** view) {
    const ScrollingList list = ScrollList(Fill(name, parent, left, top, right, bottom), eng::LayoutGroup::Kind::Vertical,
                                          {0.0f, spacing}, "Content");
    // `view` is optional: a caller that needs only the content passes null.
    if (view) *view = list.view;
    return list.content;
}

MenuWidgets::ScrollingText MenuWidgets::ScrollText(const std::string& name, GameObject* parent, float left, float top,
                                                   float right, float bottom, const std::string& textName,
                                                   float height, float maxSize) {
    ScrollingText scrolling{};
    // The column holds a single box, so it needs no spacing. The view is written straight into the
    // result.
    GameObject* content = ScrollColumn(name, parent, left, top, right, bottom, 0.0f, &scrolling.view);
    GameObject* box = Widget(textName, content);
    // The caller's `height` fixes the height of the text box; it is not measured from the text.
    RectOf(box)->SizeDelta = {0.0f, height};
    scrolling.text = AddText(box, maxSize, eng::TextAlignment::TopLeft);
    return scrolling;
}
