/*
 * Both buttons go through Close, which stores the answer and the text before hiding.
 */
#include "scenes/EditCharNameDialog.h"

#include "engine/ui/InputField.h"

void EditCharNameDialog::SetCurrentCharName(const std::string& name) {
    if (txtEditName) txtEditName->SetValue(name);
    newCharName = name;
    result = false;
}

void EditCharNameDialog::ButtonConfirmClicked() { Close(true); }
void EditCharNameDialog::ButtonCancelClicked() { Close(false); }

void EditCharNameDialog::Close(bool confirmed) {
    result = confirmed;
    // Read on cancel too; without an input field the name from SetCurrentCharName stays.
    if (txtEditName) newCharName = txtEditName->Value();
    Hide();
}

void EditCharNameDialog::WindowTransitionCompleted(eng::UIWindow*, VisualState state) {
    if (state == VisualState::Hidden) EditCharNameDialogClosed.Raise(this, result, newCharName);
}
