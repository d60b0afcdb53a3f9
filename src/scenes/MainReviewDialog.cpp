/*
 * Opens with Later preset, stores an answer before hiding, and raises the closed event once the
 * window reports Hidden.
 */
#include "scenes/MainReviewDialog.h"

void MainReviewDialog::Show() {
    BaseUIWindow::Show();
    DialogResult = MainReviewDialogResults::Later;
}

void MainReviewDialog::Answer(MainReviewDialogResults answer) {
    DialogResult = answer;
    Hide();
}

void MainReviewDialog::WindowTransitionCompleted(eng::UIWindow*, VisualState state) {
    if (state == VisualState::Hidden) MainReviewDialogClosed.Raise();
}
