/*
 * Flattens the widget trees into a list in drawing order and answers pointer hits from it. Walker
 * carries the layout rectangle, accumulated scale, clip and alpha down from parent to child, and
 * adds an entry for each active object with a RectTransform. HitTest reads the same list
 * backwards, so what is drawn last is hit first.
 */
#include "engine/ui/WidgetTree.h"

#include <algorithm>

#include "engine/objects/GameObject.h"
#include "engine/objects/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace eng {

namespace {

// Canvas layout space to canvas space as seen: p * scale + offset per axis (the accumulated widget scales).
struct Affine {
    glm::vec2 Scale{1.0f};
    glm::vec2 Offset{0.0f};
    glm::vec2 operator()(glm::vec2 p) const { return p * Scale + Offset; }
};

struct Walker {
    std::vector<WidgetEntry>& out;
    Canvas* canvas;
    float pixels; // per canvas unit

    void Visit(GameObject* o, const Rect& parentLayout, Affine toCanvas, const Rect& clip, float alpha, int depth) {
        if (!o->ActiveSelf()) return;
        Rect layout = parentLayout;
        Rect childClip = clip;
        if (const auto* g = o->GetComponent<CanvasGroup>(); g && g->Enabled()) alpha *= g->Alpha;
        if (auto* rt = o->GetComponent<RectTransform>()) {
            // Layout ignores localScale: scaling changes where a widget is seen, not the rectangle
            // its children are laid out in.
            layout = RectTransform::Compute(parentLayout, rt->AnchorMin, rt->AnchorMax, rt->Pivot, rt->SizeDelta,
                                            rt->AnchoredPosition);
            const glm::vec2 k(o->localScale);
            if (k != glm::vec2(1.0f)) {
                const glm::vec2 c = layout.PointAt(rt->Pivot);
                // Scales about the pivot, which stays in place. With the pivot at 100, k = 0.5 and
                // no outer scale, the offset is 50, so 100 maps to 100 and 120 to 110.
                toCanvas = {toCanvas.Scale * k, toCanvas.Offset + c * (glm::vec2(1.0f) - k) * toCanvas.Scale};
            }
            const Rect seen{toCanvas(layout.Min) * pixels, toCanvas(layout.Max) * pixels};
            // The entry keeps the clip it inherited; a scroll view's own rectangle narrows the
            // clip for its children only.
            out.push_back({o, rt, canvas, seen, clip, alpha, pixels * toCanvas.Scale.y, depth});
            if (const auto* scroll = o->GetComponent<ScrollView>(); scroll && scroll->Enabled())
                childClip = clip.Intersection(seen);
        }
        for (GameObject* child : o->Children()) Visit(child, layout, toCanvas, childClip, alpha, depth + 1);
    }
};

} // namespace

std::vector<WidgetEntry> WidgetTree::Collect() {
    std::vector<WidgetEntry> entries;
    if (!World::HasCurrent()) return entries;
    std::vector<Canvas*> canvases;
    // A canvas nested in another is left out here, because the walk of the outer one reaches its
    // widgets and they would be listed twice.
    for (Canvas* c : World::Current().FindObjectsOfType<Canvas>())
        if (c->IsActiveAndEnabled() && !(c->Owner()->Parent() && c->Owner()->Parent()->GetComponentInParent<Canvas>()))
            canvases.push_back(c);
    // Stable, so canvases with equal SortOrder keep the order in which they were found.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->SortOrder < b->SortOrder; });
    const Rect screen{glm::vec2(0.0f), Canvas::ScreenSize()};
    for (Canvas* c : canvases) {
        Walker walker{entries, c, c->ScaleFactor()};
        const Rect root = c->CanvasRect();
        for (GameObject* child : c->Owner()->Children()) walker.Visit(child, root, {}, screen, 1.0f, 1);
    }
    return entries;
}

GameObject* WidgetTree::HitTest(const std::vector<WidgetEntry>& entries, const glm::vec2& p) {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!it->Screen.Contains(p) || !it->Clip.Contains(p)) continue;
        const auto* graphic = it->Object->GetComponent<Graphic>();
        if (!graphic || !graphic->Enabled() || !graphic->IsRaycastTarget) continue;
        // A widget that does not take the pointer is passed over, and the search goes on to those
        // beneath it.
        if (!CanvasGroup::AllowsRaycasts(it->Object)) continue;
        return it->Object;
    }
    return nullptr;
}

GameObject* WidgetTree::HitTest(const glm::vec2& p) { return HitTest(Collect(), p); }

} // namespace eng
