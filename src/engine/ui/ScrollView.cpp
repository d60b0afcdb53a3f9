/*
 * Scrolls by moving the content's anchored position. Dragging, the wheel and LateUpdate all go
 * through SetContentOffset, which clamps to MaxOffset, so content that shrinks pulls the offset
 * back into range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace eng {

glm::vec2 ScrollView::MaxOffset() const {
    const auto* viewport = Owner()->GetComponent<RectTransform>();
    if (!Content || !viewport) return glm::vec2(0.0f);
    const glm::vec2 excess = Content->LayoutRect().Size() - viewport->LayoutRect().Size();
    // An axis that is switched off, or whose content fits the viewport, cannot scroll.
    return {IsHorizontal ? glm::max(excess.x, 0.0f) : 0.0f, IsVertical ? glm::max(excess.y, 0.0f) : 0.0f};
}

void ScrollView::SetContentOffset(glm::vec2 offset) {
    offset_ = glm::clamp(offset, glm::vec2(0.0f), MaxOffset());
    // The content moves against the offset: scrolling down by 50 lifts it by 50.
    if (Content) Content->AnchoredPosition = -offset_;
}

glm::vec2 ScrollView::NormalizedPosition() const {
    const glm::vec2 max = MaxOffset();
    return {max.x > 0.0f ? offset_.x / max.x : 0.0f, max.y > 0.0f ? offset_.y / max.y : 0.0f};
}

float ScrollView::CanvasScale() const {
    const auto* canvas = Owner()->GetComponentInParent<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Delta is in pixels and the offset in canvas units. Subtracting makes the content follow the
// pointer.
void ScrollView::OnDrag(const PointerEventData& e) { SetContentOffset(offset_ - e.Delta / CanvasScale()); }

void ScrollView::OnScroll(const PointerEventData& e) {
    // The wheel moves one axis, the vertical one when both are on.
    const glm::vec2 step = IsVertical ? glm::vec2(0.0f, e.ScrollDelta) : glm::vec2(e.ScrollDelta, 0.0f);
    SetContentOffset(offset_ - step * ScrollSensitivity);
}

} // namespace eng
