#pragma once
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Ref.h"
#include "scenes/BaseUIWindow.h"

namespace eng {
class InputField;
}

// Entry of the player's name: reports whether it was confirmed and the name typed, after hiding.
class EditCharNameDialog : public BaseUIWindow {
public:
    eng::Event<EditCharNameDialog*, bool, const std::string&> EditCharNameDialogClosed;
    eng::Ref<eng::InputField> txtEditName;
    bool result = false;
    std::string newCharName;

    void SetCurrentCharName(const std::string& name);
    void ButtonConfirmClicked();
    void ButtonCancelClicked();

protected:
    void WindowTransitionCompleted(eng::UIWindow* win, VisualState state) override;

private:
    void Close(bool confirmed);
};
