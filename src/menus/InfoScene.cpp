/*
 * Builds the credits screen with a row of link buttons and fills in its text when it starts.
 * Failures to get the text or open a page are only logged, so the screen stays usable without
 * them.
 */
#include "menus/InfoScene.h"

#include <exception>

#include "core/LogHelper.h"
#include "core/lang/GRes.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuWidgets.h"
#include "scenes/ExternalLink.h"

void InfoScene::Build() {
    using W = MenuWidgets;
    eng::GameObject* canvas = nullptr;
    eng::GameObject* root = W::SceneRoot("InfoScene", canvas);
    auto* scene = root->AddComponent<InfoScene>();
    W::Title(canvas, "infoTitle");
    W::BackButton(canvas, scene);
    eng::GameObject* panel = W::Fill("InfoPanel", canvas, 120.0f, W::CONTENT_TOP + 10.0f, 120.0f, 130.0f);
    W::AddImage(panel, W::PANEL);
    scene->txtInfo = W::AddText(W::Fill("Info", panel, 30.0f, 24.0f, 30.0f, 24.0f), 30.0f, eng::TextAlignment::Top);
    struct Link {
        const char* name;
        const char* key;
        void (InfoScene::*clicked)();
    };
    // Pairing each button with a member function lets one loop build and bind them all.
    const Link links[] = {{"ButtonSocialPage", "infoSocialPage", &InfoScene::ButtonSocialPageClick},
                          {"ButtonNewsPage", "infoNewsPage", &InfoScene::ButtonNewsPageClick},
                          {"ButtonWeb", "infoWeb", &InfoScene::ButtonWebClick},
                          {"ButtonPrivacy", "infoPrivacy", &InfoScene::ButtonPrivacyClick}};
    // The centres fall at -375, -125, 125 and 375, symmetric about the middle, with gaps of 250 -
    // 230 = 20. Another link would need a new starting value.
    float x = -375.0f;
    for (const Link& link : links) {
        W::Button(link.name, canvas, {0.5f, 1.0f}, {230.0f, 64.0f}, {x, -32.0f}, link.key, W::Calls(scene, link.clicked));
        x += 250.0f;
    }
    W::Attach(scene, canvas);
}

void InfoScene::Start() {
    BaseUIScene::Start();
    // If the text cannot be read, the label stays unset while the links and Back still work.
    try {
        SetText(txtInfo.Get(), GRes::GetString("infoCreditsText") + "\n\n");
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error:") + e.what());
    }
}

// The player sees no message when a page fails to open; the log alone has the reason.
void InfoScene::OpenPage(const std::string& url) {
    try {
        ExternalLink::Open(url);
    } catch (const std::exception& e) {
        LogHelper::LogDebug(std::string("Error: ") + e.what());
    }
}
