#pragma once
#include <string>

#include "engine/ui/UIWindow.h"
#include "scenes/BaseUI.h"

// Base of every window of the game: the window kit's window with the widget operations of BaseUI. Derived
// windows report their outcome from WindowTransitionCompleted, after the closing transition.
class BaseUIWindow : public eng::UIWindow {
public:
    static eng::Picture GetSprite(const std::string& spriteName) { return BaseUI::GetSprite(spriteName); }
    static void SetText(eng::Text* txt, const std::string& value) { BaseUI::SetText(txt, value); }
    static void SetTextAndActive(eng::Text* txt, const std::string& value) { BaseUI::SetTextAndActive(txt, value); }
    static void SetActive(eng::Component* t, bool isActive) { BaseUI::SetActive(t, isActive); }
    static void SetActive(eng::GameObject* t, bool isActive) { BaseUI::SetActive(t, isActive); }

protected:
    void Awake() override;
    void OnDestroy() override;
    // A show or hide transition has ended.
    virtual void WindowTransitionCompleted(eng::UIWindow* /*win*/, VisualState /*state*/) {}

private:
    eng::Event<eng::UIWindow*, VisualState>::Token transitionToken_ = 0;
};
