/*
 * Provides the building blocks from which the panels are assembled in code. Widget makes an object
 * with a RectTransform, Box and Fill place it, and AddImage, AddText and MakeButton put components
 * on it; the larger helpers, such as ScrollList and ClosableListWindow, are put together from
 * these. Lists share a cycle: ClearRows empties the content, the caller adds rows, and LayOutRows
 * arranges them. Nothing is kept between calls, and the returned pointers refer to components held
 * by their objects.
 */
#include "scenes/panels/PanelWidgets.h"

#include "context/SceneContext.h"
#include "core/records/GameSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "scenes/DialogLook.h"
#include "scenes/UIHelper.h"

namespace Look = DialogLook;

eng::GameObject* PanelWidgets::Widget(const std::string& name, eng::GameObject* parent) {
    eng::GameObject* o = eng::GameObject::Create(name, parent);
    o->AddComponent<eng::RectTransform>();
    return o;
}

eng::GameObject* PanelWidgets::Box(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                   glm::vec2 position) {
    eng::GameObject* o = Widget(name, parent);
    RectOf(o)->SetAnchoredBox(anchor, size, position);
    return o;
}

// The margin is the inset from the parent on all four sides; a negative one makes the object
// larger than its parent.
eng::GameObject* PanelWidgets::Fill(const std::string& name, eng::GameObject* parent, float margin) {
    eng::GameObject* o = Widget(name, parent);
    RectOf(o)->SetStretched(margin, margin, margin, margin);
    return o;
}

eng::GameObject* PanelWidgets::Fill(const std::string& name, eng::GameObject* parent, float left, float top,
                                    float right, float bottom) {
    eng::GameObject* o = Widget(name, parent);
    RectOf(o)->SetStretched(left, top, right, bottom);
    return o;
}

eng::RectTransform* PanelWidgets::RectOf(eng::GameObject* o) { return o ? o->GetComponent<eng::RectTransform>() : nullptr; }

eng::Image* PanelWidgets::AddImage(eng::GameObject* o, glm::vec4 colour, const std::string& sprite) {
    auto* image = o->AddComponent<eng::Image>();
    image->Color = colour;
    image->SpritePath = sprite;
    return image;
}

// The picture is drawn in white, which leaves its own colours unchanged, and takes no raycasts, so
// a press on it reaches the control beneath.
eng::Image* PanelWidgets::Picture(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position, const std::string& sprite) {
    eng::Image* image = AddImage(Box(name, parent, anchor, size, position), glm::vec4(1.0f), sprite);
    image->IsPreservingAspect = true;
    image->IsRaycastTarget = false;
    return image;
}

eng::Text* PanelWidgets::AddText(eng::GameObject* o, float maxSize, eng::TextAlignment alignment, glm::vec4 colour) {
    auto* text = o->AddComponent<eng::Text>();
    text->Color = colour;
    text->Alignment = alignment;
    text->IsBestFit = true;
    text->MinSize = MIN_TEXT_SIZE;
    // A maximum below MIN_TEXT_SIZE is raised to it, so the best-fit range cannot turn upside
    // down. The text starts from the largest size.
    text->MaxSize = maxSize < MIN_TEXT_SIZE ? MIN_TEXT_SIZE : maxSize;
    text->FontSize = text->MaxSize;
    return text;
}

eng::Text* PanelWidgets::Label(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                               glm::vec2 position, float maxSize, eng::TextAlignment alignment) {
    return AddText(Box(name, parent, anchor, size, position), maxSize, alignment);
}

// The sound is attached first, so handlers added by the caller come after it. The object needs an
// image of its own if the button is to be seen, as Button shows.
eng::Button* PanelWidgets::MakeButton(eng::GameObject* o) {
    eng::GameObject* sound = eng::GameObject::Create("ClickAudio", o);
    auto* source = sound->AddComponent<eng::AudioSource>();
    source->Clip = "Sounds/Sfx/click";
    auto* button = o->AddComponent<eng::Button>();
    // The handler holds a Ref and not the raw pointer, so it can test whether the audio source
    // still exists when the press comes.
    const eng::Ref<eng::AudioSource> click(source);
    // Silent while the sound setting is off, also for rows made after the scene set its sounds up.
    button->Clicked.Add(button, [click] {
        if (click && click->Owner()->ActiveInHierarchy() && SceneContext::Settings().IsSoundOn) click->Play();
    });
    return button;
}

eng::Button* PanelWidgets::Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor, glm::vec2 size,
                                  glm::vec2 position, const std::string& caption, glm::vec4 colour) {
    eng::GameObject* o = Box(name, parent, anchor, size, position);
    AddImage(o, colour);
    eng::Text* label = AddText(Fill("Label", o, 6.0f), 30.0f);
    label->Value = caption;
    return MakeButton(o);
}

// A disabled button is also faded to 0.4 alpha. Enabling sets the alpha to 1.0 whatever it was
// before, so a button made with a translucent colour does not get that value back.
void PanelWidgets::SetInteractable(eng::Button* button, bool interactable) {
    if (!button) return;
    button->Interactable = interactable;
    if (auto* image = button->Owner()->GetComponent<eng::Image>()) image->Color.a = interactable ? 1.0f : 0.4f;
}

// Turns the given viewport into a scroll view and adds the content object that will hold the rows.
// Only the Horizontal kind scrolls sideways; Vertical and Grid scroll up and down. The caller can
// still adjust the returned layout, as ItemListPanel does with its cell size and padding.
PanelWidgets::ScrollingList PanelWidgets::ScrollList(eng::GameObject* viewport, eng::LayoutGroup::Kind kind,
                                                     glm::vec2 spacing, const std::string& contentName) {
    const bool isRow = kind == eng::LayoutGroup::Kind::Horizontal;
    AddImage(viewport, glm::vec4(0.0f));
    auto* view = viewport->AddComponent<eng::ScrollView>();
    view->IsHorizontal = isRow;
    view->IsVertical = !isRow;
    eng::GameObject* content = Widget(contentName, viewport);
    auto* rect = RectOf(content);
    rect->AnchorMin = {0.0f, 0.0f};
    // A row is stretched over the viewport's height and the other kinds over its width. The other
    // dimension starts at zero and is left to the layout, which fits the content to its children.
    rect->AnchorMax = isRow ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    rect->Pivot = {0.0f, 0.0f};
    rect->SizeDelta = {0.0f, 0.0f};
    auto* layout = content->AddComponent<eng::LayoutGroup>();
    layout->Direction = kind;
    layout->Spacing = spacing;
    // Only vertical lists have their children's size set by the layout; rows of the other kinds
    // keep their own size or take the grid's CellSize.
    layout->IsControllingChildSize = kind == eng::LayoutGroup::Kind::Vertical;
    layout->IsFittingContent = true;
    view->Content = rect;
    return {content, layout, view};
}

// The rows are hidden before they are destroyed, so old ones do not show among the new even if
// their removal is not immediate.
void PanelWidgets::ClearRows(eng::GameObject* content) {
    if (!content) return;
    for (eng::GameObject* row : content->Children()) row->SetActive(false);
    UIHelper::DestroyChildren(content);
}

// Called once after the last row is added, as the rows have no proper places before that. Content
// that is null or has no layout is left alone.
void PanelWidgets::LayOutRows(eng::GameObject* content) {
    if (auto* layout = content ? content->GetComponent<eng::LayoutGroup>() : nullptr) layout->Apply();
}

// Returns the inner panel, not the frame. The panel is inset by FrameWidth, which leaves the
// frame's colour visible as a border, and the window's contents belong inside it.
eng::GameObject* PanelWidgets::Frame(eng::GameObject* box, glm::vec4 panelColour) {
    eng::GameObject* frame = Fill("Frame", box);
    AddImage(frame, Look::Frame);
    eng::GameObject* panel = Fill("Panel", frame, Look::FrameWidth);
    AddImage(panel, panelColour);
    return panel;
}

void PanelWidgets::Shade(eng::GameObject* window) {
    eng::GameObject* shade = Widget("Shade", window);
    // Negative margins carry the shade beyond the window on every side, so it also covers what
    // lies around it.
    RectOf(shade)->SetStretched(-Look::ShadeReach, -Look::ShadeReach, -Look::ShadeReach, -Look::ShadeReach);
    AddImage(shade, Look::Shade);
    // Moved to the front of the child list so that it is drawn behind the window's other children,
    // including those made earlier.
    shade->SetSiblingIndex(0);
}

// Builds a centred window with a shade, frame, title and close button, and leaves the area under
// the title to the caller. The title is empty, and the close button only plays its click, so the
// caller sets the text and adds the handler that closes the window. The window is not hidden here.
PanelWidgets::ListWindow PanelWidgets::ClosableListWindow(const std::string& name, eng::GameObject* parent,
                                                          glm::vec2 size) {
    ListWindow window{};
    window.root = Box(name, parent, {0.5f, 0.5f}, size);
    Shade(window.root);
    window.panel = Frame(window.root);
    window.title = Label("TxtTitle", window.panel, {0.5f, 0.0f}, {900.0f, 40.0f}, {0.0f, 8.0f}, 32.0f);
    window.title->Color = Look::TitleText;
    window.close = Button("BtnClose", window.panel, {1.0f, 0.0f}, {48.0f, 48.0f}, {-6.0f, 4.0f}, "X", Look::CancelButton);
    return window;
}
