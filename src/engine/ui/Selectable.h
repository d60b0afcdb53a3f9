#pragma once
#include "engine/objects/Component.h"
#include "engine/ui/PointerHandler.h"

namespace eng {

// Base of widgets the player presses (buttons, toggles, input fields): interactable or not, pressed while held.
class Selectable : public Component, public PointerHandler {
public:
    bool Interactable = true;

    // Interactable, active, and no canvas group above forbids it.
    bool IsInteractableNow() const;
    bool IsPressed() const { return isPressed_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    void OnPointerClick(const PointerEventData&) override;
    void OnPressCancelled() override { isPressed_ = false; }

protected:
    // A click on an interactable widget.
    virtual void OnClicked() {}
    void OnDisable() override { isPressed_ = false; }

private:
    bool isPressed_ = false;
};

} // namespace eng
