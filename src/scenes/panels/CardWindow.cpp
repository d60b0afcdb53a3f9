/*
 * Shows and hides the window around one delayed AutoClose call, which both paths cancel first.
 */
#include "scenes/panels/CardWindow.h"

#include <string>

#include "engine/ui/Button.h"
#include "scenes/UIHelper.h"

void CardWindow::Show(bool instant) {
    CancelInvoke("AutoClose");
    const std::string animation = ShowAnimation;
    // UIWindow::Show takes no argument, so the animation name is emptied for this one call and put
    // back after it.
    if (instant) ShowAnimation.clear();
    UIWindow::Show();
    ShowAnimation = animation;
    if (IsAutoClosed)
        Invoke("AutoClose", SHOW_TIME_SEC, [this] {
            if (IsOpen()) Hide();
        });
}

void CardWindow::Hide(bool animated) {
    CancelInvoke("AutoClose");
    UIWindow::Hide(animated);
}

void CardWindow::ApplyWindowKind() {
    SetActive(btnClose.Get(), IsWindow);
    OnEscape = IsWindow ? EscapeAction::Hide : EscapeAction::None;
    UIHelper::InitComponentSfx(this);
}
