/*
 * Builds a page with one text panel under a title bar, then fills that text when the scene starts.
 * Build creates the objects and stores the text in the component; Start looks up the wording and
 * puts the pass code into it.
 */
#include "menus/OnlineInfoScene.h"

#include <exception>

#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "core/lang/GVHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "menus/OnlineSceneLayout.h"
#include "online/PCContext.h"

void OnlineInfoScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = MenuWidgets::SceneRoot("OnlineInfoScene", canvas);
    auto* scene = root->AddComponent<OnlineInfoScene>();
    OnlineSceneLayout::TitleBar(canvas, "onlineInfoTitle", scene);
    eng::GameObject* panel = W::Box("InfoPanel", canvas, {0.5f, 0.0f}, {1040.0f, 560.0f}, {0.0f, 110.0f});
    W::AddImage(panel, W::CARD_COLOUR);
    scene->txtInfo = W::AddText(W::Fill("Info", panel, 30.0f), 30.0f, eng::TextAlignment::Top);
    MenuWidgets::Attach(scene, canvas);
}

void OnlineInfoScene::Start() {
    BaseUIScene::Start();
    try {
        const std::string passCode = PCContext::PassCode.value_or("");
        // The pass code fills the text's placeholder; the text is never read as a format itself.
        SetText(txtInfo.Get(), GVHelper::FormatString(GRes::GetString("onlineInfoText"),
                                                      {passCode.empty() ? "????" : passCode}));
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error:") + e.what());
    }
}
