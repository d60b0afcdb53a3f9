/*
 * Wraps MenuWidgets calls for scenes that name their captions by text key: the key is looked up in
 * GRes here and the widget gets the finished text.
 */
#include "menus/OnlineSceneLayout.h"

#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"

using W = MenuWidgets;

void OnlineSceneLayout::TitleBar(eng::GameObject* canvas, const std::string& titleKey, BaseUIScene* scene) {
    W::Title(canvas, {})->Value = GRes::GetString(titleKey);
    W::BackButton(canvas, scene);
}

eng::Button* OnlineSceneLayout::Button(const std::string& name, eng::GameObject* parent, glm::vec2 anchor,
                                       glm::vec2 size, glm::vec2 position, const std::string& captionKey,
                                       std::function<void()> clicked) {
    // The caption is already looked up, hence the false at the end; the quest windows pass a key
    // with true there.
    return W::Button(name, parent, anchor, size, position, GRes::GetString(captionKey), std::move(clicked), false);
}

eng::GameObject* OnlineSceneLayout::ShadePanel(const std::string& name, eng::GameObject* canvas, eng::Text** message) {
    eng::GameObject* panel = W::Fill(name, canvas);
    W::AddImage(panel, SHADE);
    eng::Text* text = W::Label("Message", panel, {0.5f, 0.5f}, {900.0f, 260.0f}, {0.0f, -60.0f}, 34.0f);
    if (message) *message = text;
    // The shade starts hidden, so the caller has to activate it.
    panel->SetActive(false);
    return panel;
}
