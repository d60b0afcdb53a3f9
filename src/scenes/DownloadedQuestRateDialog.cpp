/*
 * Stores the clicked rating and reports it once hidden; each completed showing first resets it to
 * 0.
 */
#include "scenes/DownloadedQuestRateDialog.h"

void DownloadedQuestRateDialog::ButtonRatingClicked(int value) {
    rating = value;
    Hide();
}

void DownloadedQuestRateDialog::WindowTransitionCompleted(eng::UIWindow*, VisualState state) {
    if (state == VisualState::Shown) rating = 0;
    if (state == VisualState::Hidden) DownloadedQuestRateDialogClosed.Raise(this, rating);
}
