/*
 * Lets presses and clicks through only while the widget is interactable. A click checks this again
 * instead of relying on the press, so a widget disabled while held does not act.
 */
#include "engine/ui/Selectable.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace eng {

bool Selectable::IsInteractableNow() const {
    return Interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

void Selectable::OnPointerDown(const PointerEventData&) { isPressed_ = IsInteractableNow(); }

void Selectable::OnPointerUp(const PointerEventData&) { isPressed_ = false; }

void Selectable::OnPointerClick(const PointerEventData&) {
    if (IsInteractableNow()) OnClicked();
}

} // namespace eng
