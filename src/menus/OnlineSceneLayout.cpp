#include "menus/OnlineSceneLayout.h"

#include "core/lang/GRes.h"
#include "core/lang/GUIRes.h"
#include "engine/objects/GameObject.h"
#include "engine/scenes/ObjectTemplates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scenes/BaseUIScene.h"
#include "scenes/SceneTemplates.h"
#include "scenes/panels/PanelWidgets.h"

using W = PanelWidgets;

eng::GameObject* OnlineSceneLayout::SceneRoot(const std::string& sceneName, eng::GameObject*& canvas) {
    SceneTemplates::Register();
    eng::GameObject* root = eng::GameObject::Create(sceneName);
    canvas = eng::GameObject::Create("Canvas", root);
    canvas->AddComponent<eng::Canvas>();
    canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {SceneTemplates::REFERENCE_WIDTH,
                                                                     SceneTemplates::REFERENCE_HEIGHT};
    W::AddImage(W::Fill("Background", canvas), BACKGROUND);
    return root;
}

void OnlineSceneLayout::Attach(BaseUIScene* controller, eng::GameObject* canvas) {
    // The help panel lies over everything else of the scene.
    eng::Instantiate(SceneTemplates::HELP_PANEL, canvas);
    controller->uiCanvas = canvas->GetComponent<eng::Canvas>();
}

void OnlineSceneLayout::TitleBar(eng::GameObject* canvas, const std::string& titleKey, BaseUIScene* scene) {
    eng::Text* title = W::Label("Title", canvas, {0.5f, 0.0f}, {800.0f, 70.0f}, {0.0f, 10.0f}, 44.0f);
    title->Value = GRes::GetString(titleKey);
    title->Color = TITLE_TEXT;
    eng::Ref<BaseUIScene> ref(scene);
    eng::Button* back =
        W::Button("ButtonBack", canvas, {0.0f, 0.0f}, {170.0f, 64.0f}, {20.0f, 14.0f}, GUIRes::GetString("menuBack"));
    back->Clicked.Add(back, [ref] {
        if (BaseUIScene* s = ref.Get()) s->ButtonBackClicked();
    });
}

eng::Button* OnlineSceneLayout::Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 size, glm::vec2 position, const std::string& captionKey,
                                       std::function<void()> clicked) {
    eng::Button* button = W::Button(name, parent, anchor, size, position, GRes::GetString(captionKey));
    button->Clicked.Add(button, std::move(clicked));
    return button;
}

eng::GameObject* OnlineSceneLayout::ShadePanel(const std::string& name, eng::GameObject* canvas, eng::Text** message) {
    eng::GameObject* panel = W::Fill(name, canvas);
    W::AddImage(panel, SHADE);
    eng::Text* text = W::Label("Message", panel, {0.5f, 0.5f}, {900.0f, 260.0f}, {0.0f, -60.0f}, 34.0f);
    if (message) *message = text;
    panel->SetActive(false);
    return panel;
}
