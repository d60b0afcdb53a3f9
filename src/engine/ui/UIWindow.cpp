/*
 * Moves a window between shown and hidden, either through a UIAnimation or at once, with both ways
 * ending in Reached. isOpen_ changes as soon as Show or Hide is called, while state_ changes only
 * when the transition ends. A counter shared by the windows stamps each showing, and Focused picks
 * the open window with the highest stamp to receive Back.
 */
#include "engine/ui/UIWindow.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/UIAnimation.h"

namespace eng {

namespace {

uint64_t& ShowCounter() {
    static uint64_t counter = 0;
    return counter;
}

} // namespace

void UIWindow::Awake() {
    // A window placed active in a scene counts as shown and open.
    if (!isOpen_ && !isInTransition_ && state_ == VisualState::Hidden && Owner()->ActiveInHierarchy()) {
        isOpen_ = true;
        state_ = VisualState::Shown;
        shownOrder_ = ++ShowCounter();
    }
}

void UIWindow::Show() {
    GameObject* o = Owner();
    isOpen_ = true;
    shownOrder_ = ++ShowCounter();
    o->SetActive(true);
    // Moved to the last sibling, which is drawn on top of the others.
    if (o->Parent()) o->SetSiblingIndex(static_cast<int>(o->Parent()->ChildCount()) - 1);
    isInTransition_ = true;
    auto* animation = o->GetComponent<UIAnimation>();
    if (!ShowAnimation.empty() && UIAnimation::IsKnown(ShowAnimation)) {
        if (!animation) animation = o->AddComponent<UIAnimation>();
        animation->Play(ShowAnimation, TransitionSeconds, [this] { Reached(VisualState::Shown); });
        return;
    }
    if (animation) animation->Rest();  // an earlier hide may have zoomed or slid it away
    Reached(VisualState::Shown);
}

void UIWindow::Hide(bool animated) {
    GameObject* o = Owner();
    // Only a fully hidden window is skipped; a Hide during a transition still goes through.
    if (!isOpen_ && !isInTransition_ && state_ == VisualState::Hidden) return;
    isOpen_ = false;
    isInTransition_ = true;
    auto* animation = o->GetComponent<UIAnimation>();
    if (animated && o->ActiveInHierarchy() && !HideAnimation.empty() && UIAnimation::IsKnown(HideAnimation)) {
        if (!animation) animation = o->AddComponent<UIAnimation>();
        animation->Play(HideAnimation, TransitionSeconds, [this] {
            // Deactivated before Reached, so TransitionCompleted handlers already see the window
            // inactive.
            Owner()->SetActive(false);
            Reached(VisualState::Hidden);
        });
        return;
    }
    // Discards the callback of a show still playing, which would otherwise report Shown after this
    // hide.
    if (animation) animation->Stop();
    o->SetActive(false);
    Reached(VisualState::Hidden);
}

void UIWindow::Reached(VisualState state) {
    // The fields are settled before the event is raised, so a handler may call Show or Hide again.
    isInTransition_ = false;
    state_ = state;
    TransitionCompleted.Raise(this, state);
}

UIWindow* UIWindow::Focused() {
    if (!World::HasCurrent()) return nullptr;
    UIWindow* best = nullptr;
    // A window playing its hide animation is no longer open, so Back passes to the one shown
    // before it.
    for (UIWindow* w : World::Current().FindObjectsOfType<UIWindow>())
        if (w->isOpen_ && w->Owner()->ActiveInHierarchy() && (!best || w->shownOrder_ > best->shownOrder_)) best = w;
    return best;
}

bool UIWindow::HandleBack() {
    UIWindow* w = Focused();
    if (!w) return false;
    switch (w->OnEscape) {
    // The focused window alone decides: with None, no window beneath it is tried.
    case EscapeAction::None: return false;
    case EscapeAction::Hide: w->Hide(true); break;
    case EscapeAction::HideImmediate: w->Hide(false); break;
    case EscapeAction::Raise: w->EscapePressed.Raise(w); break;
    }
    return true;
}

} // namespace eng
