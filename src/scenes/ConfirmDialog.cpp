/*
 * Turns two button clicks into a stored answer and a hide, then raises ConfirmDialogClosed when
 * the hiding ends. Awake connects only the buttons that are set, so a one-button alert needs no
 * special case. The font helpers switch a text between best fit and a fixed size and ignore a
 * missing one.
 */
#include "scenes/ConfirmDialog.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenes/UIHelper.h"

namespace {

void SetFontRange(eng::Text* text, float minSize, float maxSize) {
    if (!text) return;
    text->IsBestFit = true;
    text->MinSize = minSize;
    text->MaxSize = maxSize;
}

void SetFixedFont(eng::Text* text, float fontSize) {
    if (!text) return;
    text->IsBestFit = false;
    text->FontSize = fontSize;
}

} // namespace

void ConfirmDialog::Awake() {
    BaseUIWindow::Awake();
    if (btnConfirm) btnConfirm->Clicked.Add([this] { ButtonConfirmClicked(); });
    if (btnCancel) btnCancel->Clicked.Add([this] { ButtonCancelClicked(); });
}

void ConfirmDialog::Start() { UIHelper::InitComponentSfx(this); }

// The answer is stored before Hide, because the end of the hiding transition is what reads it.
void ConfirmDialog::ButtonConfirmClicked() {
    result = true;
    Hide();
}

void ConfirmDialog::ButtonCancelClicked() {
    result = false;
    Hide();
}

void ConfirmDialog::WindowTransitionCompleted(eng::UIWindow*, VisualState state) {
    if (state == VisualState::Hidden) ConfirmDialogClosed.Raise(this, result);
}

void ConfirmDialog::SetTitle(const std::string& title) { SetText(txtTitle.Get(), title); }
void ConfirmDialog::SetBody(const std::string& body) { SetText(txtBody.Get(), body); }
void ConfirmDialog::SetTitleFontSize(float minSize, float maxSize) { SetFontRange(txtTitle.Get(), minSize, maxSize); }
void ConfirmDialog::SetTitleFontSize(float fontSize) { SetFixedFont(txtTitle.Get(), fontSize); }
void ConfirmDialog::SetBodyFontSize(float minSize, float maxSize) { SetFontRange(txtBody.Get(), minSize, maxSize); }
void ConfirmDialog::SetBodyFontSize(float fontSize) { SetFixedFont(txtBody.Get(), fontSize); }
