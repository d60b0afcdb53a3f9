/*
 * Builds the shared scene objects in code and registers a builder for each under its template
 * name. Register comes first; a builder runs when its template is instantiated and returns the
 * root of a new object tree under the given parent. The small helpers make the widgets, texts and
 * buttons, while the builders lay them out and store the parts their component needs. In these
 * layouts anchor y runs downward, 0 at the top edge and 1 at the bottom.
 */
#include "scenes/SceneTemplates.h"

#include <string>

#include <glm/glm.hpp>

#include "core/lang/GRes.h"
#include "core/lang/ResourceText.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/ComponentExtensions.h"
#include "scenes/ConfirmDialog.h"
#include "scenes/DialogLook.h"
#include "scenes/HelpPanel.h"
#include "scenes/MusicManager.h"
#include "scenes/SceneFader.h"

namespace {

using eng::GameObject;

namespace Look = DialogLook;

// The RectTransform is added here, so callers can fetch it and use it without a null check.
GameObject* Widget(const std::string& name, GameObject* parent) {
    GameObject* o = GameObject::Create(name, parent);
    o->AddComponent<eng::RectTransform>();
    return o;
}

eng::Text* AddText(GameObject* parent, const std::string& name, glm::vec4 color, float minSize, float maxSize) {
    GameObject* o = Widget(name, parent);
    auto* text = o->AddComponent<eng::Text>();
    text->Color = color;
    text->Alignment = eng::TextAlignment::Center;
    // The text size is fitted to the box, within the two limits below.
    text->IsBestFit = true;
    text->MinSize = minSize;
    text->MaxSize = maxSize;
    return text;
}

eng::Button* AddButton(GameObject* parent, const std::string& name, const std::string& labelKey, glm::vec4 color,
                       float anchorX) {
    GameObject* o = Widget(name, parent);
    auto* rect = o->GetComponent<eng::RectTransform>();
    // Centred on its anchor, its bottom a little above the panel's.
    rect->SetAnchoredBox({anchorX, 1.0f}, Look::ButtonSize, {0.0f, -Look::ButtonRowHeight / 2.0f});
    rect->Pivot.x = 0.5f;
    o->AddComponent<eng::Image>()->Color = color;
    auto* label = AddText(o, "Label", Look::BodyText, 16.0f, 30.0f);
    // The label is looked up once, while the button is built, and kept as a plain string.
    label->Value = GRes::GetString(labelKey);
    ComponentExtensions::rectTransform(label)->SetStretched(8, 4, 8, 4);
    return o->AddComponent<eng::Button>();
}

// A dialog: framed panel spanning the middle of the canvas, title on top, body below, buttons at the bottom.
// Built inactive: it appears when shown.
GameObject* BuildDialog(GameObject* parent, const std::string& name, bool withCancel) {
    GameObject* root = GameObject::Create(name, parent);
    root->SetActive(false);
    auto* rect = root->AddComponent<eng::RectTransform>();
    // The anchors span the width less a fraction at each side, so a width delta of 0 adds nothing.
    // Both sit at half the height, so the 400 below is the dialog's full height.
    rect->AnchorMin = {Look::DialogSideMargin, 0.5f};
    rect->AnchorMax = {1.0f - Look::DialogSideMargin, 0.5f};
    rect->SizeDelta = {0.0f, 400.0f};

    // A shade over the whole screen behind the dialog: the scene dims and takes no pointer while it is open.
    GameObject* shade = Widget("Shade", root);
    // Negative insets push the edges outwards, ShadeReach beyond the dialog on each side.
    shade->GetComponent<eng::RectTransform>()->SetStretched(-Look::ShadeReach, -Look::ShadeReach, -Look::ShadeReach,
                                                           -Look::ShadeReach);
    shade->AddComponent<eng::Image>()->Color = Look::Shade;
    GameObject* frame = Widget("Frame", root);
    frame->GetComponent<eng::RectTransform>()->SetStretched();
    frame->AddComponent<eng::Image>()->Color = Look::Frame;

    GameObject* panel = Widget("Panel", root);
    // The inset leaves a strip of the frame visible all round as the border.
    panel->GetComponent<eng::RectTransform>()->SetStretched(Look::FrameWidth, Look::FrameWidth, Look::FrameWidth,
                                                           Look::FrameWidth);
    panel->AddComponent<eng::Image>()->Color = Look::Panel;

    auto* dialog = root->AddComponent<ConfirmDialog>();
    dialog->txtTitle = AddText(panel, "Title", Look::TitleText, 20.0f, 40.0f);
    auto* titleRect = ComponentExtensions::rectTransform(dialog->txtTitle.Get());
    // Anchored along the panel's top edge with the pivot at its own top centre: the negative width
    // delta leaves one Margin at each side, and the position puts it 10 below the edge.
    titleRect->AnchorMin = {0.0f, 0.0f};
    titleRect->AnchorMax = {1.0f, 0.0f};
    titleRect->Pivot = {0.5f, 0.0f};
    titleRect->SizeDelta = {-2.0f * Look::Margin, Look::TitleHeight};
    titleRect->AnchoredPosition = {0.0f, 10.0f};

    dialog->txtBody = AddText(panel, "Body", Look::BodyText, 16.0f, 30.0f);
    // The body starts where the title ends, at 10 plus TitleHeight, and stops above the button
    // row.
    ComponentExtensions::rectTransform(dialog->txtBody.Get())->SetStretched(Look::Margin, Look::TitleHeight + 10.0f,
                                                                      Look::Margin, Look::ButtonRowHeight);
    // Two buttons sit at 30% and 70% of the panel's width; a lone confirm button sits at the
    // middle, and btnCancel is then left unset.
    if (withCancel) {
        dialog->btnCancel = AddButton(panel, "ButtonCancel", "stdCancel", Look::CancelButton, 0.3f);
        dialog->btnConfirm = AddButton(panel, "ButtonConfirm", "stdOk", Look::ConfirmButton, 0.7f);
    } else {
        dialog->btnConfirm = AddButton(panel, "ButtonConfirm", "stdOk", Look::ConfirmButton, 0.5f);
    }
    return root;
}

GameObject* BuildSceneFader(GameObject* parent) {
    // Its own canvas on top of every other, so the fade covers the whole screen and takes the pointer.
    GameObject* root = GameObject::Create("SceneFader", parent);
    root->AddComponent<eng::Canvas>()->SortOrder = 1000;
    root->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {SceneTemplates::REFERENCE_WIDTH,
                                                                    SceneTemplates::REFERENCE_HEIGHT};
    GameObject* cover = Widget("Cover", root);
    cover->GetComponent<eng::RectTransform>()->SetStretched();
    auto* image = cover->AddComponent<eng::Image>();
    // Fully transparent at first, so the scene shows until a fade colours it.
    image->Color = glm::vec4(0.0f);
    // The cover is the fader's only widget, so each Update makes a single step.
    root->AddComponent<SceneFader>()->FadeGraphics.push_back(image);
    return root;
}

GameObject* BuildHelpPanel(GameObject* parent) {
    GameObject* root = Widget("HelpPanel", parent);
    root->GetComponent<eng::RectTransform>()->SetStretched();
    root->AddComponent<eng::Image>()->Color = Look::HelpShade;
    auto* panel = root->AddComponent<HelpPanel>();
    // The whole panel is the continue button.
    root->AddComponent<eng::Button>()->Clicked.Add([panel] { panel->OnContinueTapped(); });
    // Each page becomes a child named by its code and is handed to the panel under that code. Its
    // text key is "help" followed by the code, so a new page needs a text under that key too.
    for (const auto& page : HelpPanel::PAGES) {
        GameObject* o = Widget(page.Code, root);
        o->GetComponent<eng::RectTransform>()->SetStretched(120, 80, 120, 80);
        auto* text = AddText(o, "Text", Look::BodyText, 18.0f, 34.0f);
        ComponentExtensions::rectTransform(text)->SetStretched();
        text->Owner()->AddComponent<ResourceText>("help" + std::string(page.Code));
        panel->SetPage(page.Code, o);
    }
    // The page sound gets a child object of its own, and the panel keeps a reference to its
    // source.
    GameObject* sfx = GameObject::Create("HelpSfx", root);
    auto* source = sfx->AddComponent<eng::AudioSource>();
    source->Clip = "Sounds/Sfx/page";
    panel->helpSfx = source;
    return root;
}

GameObject* BuildMusicManager(GameObject* parent) {
    GameObject* root = GameObject::Create("MusicManager", parent);
    // The source is added before the manager, whose Awake looks for one on its object and would
    // otherwise create its own.
    auto* source = root->AddComponent<eng::AudioSource>();
    source->IsMusic = true;
    source->IsLooping = true;
    root->AddComponent<MusicManager>();
    return root;
}

} // namespace

void SceneTemplates::Register() {
    // Later calls return at once, so code that needs a template, such as SceneFaderHelper::Awake,
    // can call this without knowing whether it ran before.
    static bool registered = false;
    if (registered) return;
    registered = true;
    eng::ObjectTemplates::Register(SCENE_FADER, BuildSceneFader);
    // Confirm and alert windows share one builder; the flag decides whether there is a cancel
    // button.
    eng::ObjectTemplates::Register(WINDOW_CONFIRM,
                                   [](GameObject* parent) { return BuildDialog(parent, "WindowConfirm", true); });
    eng::ObjectTemplates::Register(WINDOW_ALERT,
                                   [](GameObject* parent) { return BuildDialog(parent, "WindowAlert", false); });
    eng::ObjectTemplates::Register(HELP_PANEL, BuildHelpPanel);
    eng::ObjectTemplates::Register(MUSIC_MANAGER, BuildMusicManager);
}
