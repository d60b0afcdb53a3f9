/*
 * Declares the credits screen, whose link handlers differ only in the constant they pass to one
 * shared function.
 */
#pragma once
#include <string>

#include "core/GVConsts.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIScene.h"

namespace eng {
class Text;
}

// The credits and the links to the studio's pages.
class InfoScene : public BaseUIScene {
public:
    eng::Ref<eng::Text> txtInfo;

    static void Build();

    void ButtonSocialPageClick() { OpenPage(GVConsts::SOCIAL_PAGE_URL); }
    void ButtonNewsPageClick() { OpenPage(GVConsts::NEWS_PAGE_URL); }
    void ButtonWebClick() { OpenPage(GVConsts::WEBSITE_URL); }
    void ButtonPrivacyClick() { OpenPage(GVConsts::PRIVACY_URL); }

protected:
    void Start() override;

private:
    // Static, since it needs nothing from the scene; standard exceptions are logged here and do
    // not reach the button.
    static void OpenPage(const std::string& url);
};
