#pragma once
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class Button;
class Text;
}

// A yes/no question (or, from the alert template, a message with one button). The answer is reported by
// ConfirmDialogClosed once the window has finished hiding; hidden any other way it reports the last result.
class ConfirmDialog : public BaseUIWindow {
public:
    eng::Event<ConfirmDialog*, bool> ConfirmDialogClosed;

    eng::Ref<eng::Text> txtTitle, txtBody;
    eng::Ref<eng::Button> btnCancel, btnConfirm;
    bool result = false;

    void ButtonConfirmClicked();
    void ButtonCancelClicked();
    void SetTitle(const std::string& title);
    void SetBody(const std::string& body);
    // Best fit between the two sizes, or one fixed size.
    void SetTitleFontSize(float minSize, float maxSize);
    void SetTitleFontSize(float fontSize);
    void SetBodyFontSize(float minSize, float maxSize);
    void SetBodyFontSize(float fontSize);

protected:
    void Awake() override;
    void Start() override;
    void WindowTransitionCompleted(eng::UIWindow* win, VisualState state) override;
};
