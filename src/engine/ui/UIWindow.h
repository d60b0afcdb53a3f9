#pragma once
#include <cstdint>
#include <string>

#include "engine/events/Event.h"
#include "engine/objects/Component.h"

namespace eng {

// A window of the window kit: shown and hidden with a named animation (or at once), open from Show until Hide,
// and reporting when a transition has finished. A hidden window's object is inactive. The Back key acts on the
// focused window, the open one shown last, by its escape action.
class UIWindow : public Component {
public:
    enum class VisualState { Shown = 0, Hidden = 1 };
    enum class EscapeAction { None, Hide, HideImmediate, Raise };

    // The window and the state it reached (raised after the show or hide animation, or at once without one).
    Event<UIWindow*, VisualState> TransitionCompleted;
    // The Back key reached this window and its action is Raise.
    Event<UIWindow*> EscapePressed;

    std::string ShowAnimation = "ZoomIn";   // empty: appear at once
    std::string HideAnimation = "ZoomOut";
    float TransitionSeconds = 0.25f;
    EscapeAction OnEscape = EscapeAction::Hide;

    // Opens the window on top of its siblings and plays the show animation. Derived windows may extend it.
    virtual void Show();
    // Closes the window, animated unless `animated` is false; its object is inactive once hidden.
    virtual void Hide(bool animated = true);
    void HideImmediate() { Hide(false); }

    bool IsOpen() const { return isOpen_; }
    VisualState State() const { return state_; }
    bool IsInTransition() const { return isInTransition_; }

    // Applies the escape action of the focused window; false when no open window took it.
    static bool HandleBack();
    // The open window shown last, or null.
    static UIWindow* Focused();

protected:
    void Awake() override;

private:
    void Reached(VisualState state);

    bool isOpen_ = false;
    bool isInTransition_ = false;
    VisualState state_ = VisualState::Hidden;
    uint64_t shownOrder_ = 0;
};

} // namespace eng
