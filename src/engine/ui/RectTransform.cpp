/*
 * Turns anchors, pivot, size and offset into rectangles. LayoutRect asks the nearest widget or
 * canvas above for its rectangle and passes it to Compute; CanvasRect adds the scales, and
 * ScreenRect converts the result to pixels. Nothing is cached here, so each call climbs the
 * hierarchy again and sees the current values.
 */
#include "engine/ui/RectTransform.h"

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {

// The layout rectangle of the nearest widget or canvas above `owner`, in canvas units.
Rect ParentLayoutRect(const GameObject* owner) {
    for (const GameObject* p = owner->Parent(); p; p = p->Parent()) {
        // A widget's own rectangle is computed from its parent's in turn, so this recurses up to
        // the canvas. Objects with neither component are passed over.
        if (const auto* rt = p->GetComponent<RectTransform>()) return rt->LayoutRect();
        if (const auto* canvas = p->GetComponent<Canvas>()) return canvas->CanvasRect();
    }
    // Reached when nothing above has a rectangle, as for a widget on the canvas object itself.
    if (const auto* canvas = owner->GetComponent<Canvas>()) return canvas->CanvasRect();
    return {glm::vec2(0.0f), Canvas::ScreenSize()};
}

Rect ScaleAround(const Rect& r, glm::vec2 centre, glm::vec2 scale) {
    return {centre + (r.Min - centre) * scale, centre + (r.Max - centre) * scale};
}

} // namespace

Rect RectTransform::Compute(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                            glm::vec2 sizeDelta, glm::vec2 anchoredPosition) {
    // In a parent 200 wide, with anchors and pivot at 0.5, size 100 and position 10, the region is
    // the point 100, the pivot lands on 110 and the rectangle spans 60 to 160.
    const glm::vec2 regionMin = parent.PointAt(anchorMin);
    const glm::vec2 regionMax = parent.PointAt(anchorMax);
    const glm::vec2 size = regionMax - regionMin + sizeDelta;
    const glm::vec2 pivotPoint = regionMin + (regionMax - regionMin) * pivot + anchoredPosition;
    const glm::vec2 min = pivotPoint - size * pivot;
    return {min, min + size};
}

void RectTransform::SetAnchoredBox(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    // Using the anchor as the pivot too keeps the box inside its corner: anchor (1,1) at position
    // 0 makes the bottom-right corners meet.
    AnchorMin = AnchorMax = Pivot = anchor;
    SizeDelta = size;
    AnchoredPosition = position;
}

void RectTransform::SetStretched(float left, float top, float right, float bottom) {
    AnchorMin = glm::vec2(0.0f);
    AnchorMax = glm::vec2(1.0f);
    Pivot = glm::vec2(0.5f);
    // Margins 10 left and 30 right in a parent 200 wide give SizeDelta -40 and position -10, so
    // the rectangle spans 10 to 170.
    SizeDelta = {-(left + right), -(top + bottom)};
    AnchoredPosition = {(left - right) * 0.5f, (top - bottom) * 0.5f};
}

Rect RectTransform::LayoutRect() const {
    return Compute(ParentLayoutRect(Owner()), AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition);
}

Rect RectTransform::CanvasRect() const {
    // Scales apply from this widget outwards, each around its widget's own pivot in the unscaled layout.
    Rect r = LayoutRect();
    for (const GameObject* o = Owner(); o; o = o->Parent()) {
        const auto* rt = o->GetComponent<RectTransform>();
        // An object without a rectangle adds no scale, and a canvas without one ends the climb.
        if (!rt) {
            if (o->GetComponent<Canvas>()) break;
            continue;
        }
        const glm::vec2 scale(o->localScale);
        if (scale != glm::vec2(1.0f)) r = ScaleAround(r, rt->LayoutRect().PointAt(rt->Pivot), scale);
    }
    return r;
}

Rect RectTransform::ScreenRect() const {
    const Canvas* canvas = GetCanvas();
    const float k = canvas ? canvas->ScaleFactor() : 1.0f;
    const Rect r = CanvasRect();
    return {r.Min * k, r.Max * k};
}

Canvas* RectTransform::GetCanvas() const { return Owner()->GetComponentInParent<Canvas>(); }

} // namespace eng
