/*
 * Subscribes each window to its own transition event from Awake until OnDestroy, feeding one
 * overridable method.
 */
#include "scenes/BaseUIWindow.h"

void BaseUIWindow::Awake() {
    eng::UIWindow::Awake();
    transitionToken_ =
        TransitionCompleted.Add([this](eng::UIWindow* win, VisualState state) { WindowTransitionCompleted(win, state); });
}

void BaseUIWindow::OnDestroy() { TransitionCompleted.Remove(transitionToken_); }
