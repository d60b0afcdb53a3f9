/*
 * A three-way prompt whose buttons all go through Answer, which records the choice and hides the
 * window.
 */
#pragma once
#include "engine/events/Event.h"
#include "scenes/BaseUIWindow.h"

enum class MainReviewDialogResults { Later = 0, No = 1, Yes = 2 };

// The rate-the-game prompt of the main menu; the menu reads DialogResult when MainReviewDialogClosed comes.
class MainReviewDialog : public BaseUIWindow {
public:
    eng::Event<> MainReviewDialogClosed;
    // Reset by Show and InitGUI, so hiding the window without a button leaves Later, not the
    // answer from an earlier showing.
    MainReviewDialogResults DialogResult = MainReviewDialogResults::Later;

    void Show() override;
    void InitGUI() { DialogResult = MainReviewDialogResults::Later; }
    void ButtonYesClicked() { Answer(MainReviewDialogResults::Yes); }
    void ButtonNoClicked() { Answer(MainReviewDialogResults::No); }
    void ButtonLaterClicked() { Answer(MainReviewDialogResults::Later); }

protected:
    void WindowTransitionCompleted(eng::UIWindow* win, VisualState state) override;

private:
    void Answer(MainReviewDialogResults answer);
};
