/*
 * Collects the drawn widgets under a root and describes their layout faults as lines of text.
 * Check reports widgets leaving the screen while it collects them, then runs CheckText on each
 * label, then compares labels and selectables in pairs for overlap. Positions are compared in
 * screen pixels, while a text and its box are compared in unscaled layout units.
 */
#include "engine/ui/LayoutCheck.h"

#include <algorithm>
#include <cstdio>

#include "engine/objects/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTree.h"

namespace eng {

namespace {

constexpr float kTolerance = 0.5f;  // pixels: rounding of layouts that touch

// One drawn widget, kept for the later passes. Its pointers are borrowed from the scene, so an
// entry is good only during one Check.
struct Seen {
    const GameObject* Object;
    Rect Visible;  // pixels, what a scroll view clips cut away
    const Text* Label;
    bool IsButton;
    float Scale;
};

// Climbs from the object to the root, which is included: a Label in a Row of the root Panel gives
// "Panel/Row/Label". For the root itself the path is just its name.
std::string PathOf(const GameObject* o, const GameObject* root) {
    std::string path = o->Name();
    for (const GameObject* p = o; p != root && p->Parent();) {
        p = p->Parent();
        path = p->Name() + "/" + path;
    }
    return path;
}

std::string Describe(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f)-(%.0f,%.0f)", r.Min.x, r.Min.y, r.Max.x, r.Max.y);
    return text;
}

// Something is drawn there: a graphic with colour, a text with letters, or a pressable widget.
bool IsDrawn(const WidgetEntry& e) {
    if (e.Alpha <= 0.01f) return false;
    // A text decides for its object alone, so an empty one counts as not drawn even when the
    // object is also selectable.
    if (const auto* text = e.Object->GetComponent<Text>())
        return text->Enabled() && !text->Value.empty() && text->Color.a > 0.01f;
    if (const auto* graphic = e.Object->GetComponent<Graphic>(); graphic && graphic->Enabled() && graphic->Color.a > 0.01f)
        return true;
    // A selectable counts even without a visible graphic, because it still takes up a place where
    // the player can press.
    return e.Object->GetComponent<Selectable>() != nullptr;
}

// Rectangles that are apart give a negative width or height here, so they fail the test just as
// those that merely touch do.
bool Overlap(const Rect& a, const Rect& b) {
    const Rect i = a.Intersection(b);
    return i.Width() > kTolerance && i.Height() > kTolerance;
}

bool Within(const Rect& inner, const Rect& outer) {
    return inner.Min.x >= outer.Min.x - kTolerance && inner.Min.y >= outer.Min.y - kTolerance &&
           inner.Max.x <= outer.Max.x + kTolerance && inner.Max.y <= outer.Max.y + kTolerance;
}

void CheckText(const Seen& s, const GameObject* root, float minTextPixels, std::vector<std::string>& faults) {
    const float size = s.Label->ResolvedFontSize();
    const std::string path = PathOf(s.Object, root);
    // The font size is in layout units, and Scale turns it into pixels: size 20 at scale 0.5 is
    // drawn at 10 px and is reported against a minimum of 14.
    if (size * s.Scale < minTextPixels - 0.01f) {
        char text[64];
        std::snprintf(text, sizeof text, " is drawn at %.1f px, below %.1f", size * s.Scale, minTextPixels);
        faults.push_back(path + text);
    }
    const glm::vec2 box = s.Object->GetComponent<RectTransform>()->LayoutRect().Size();
    const glm::vec2 needed = Text::Measure(s.Label->Value, size, s.Label->IsWrapping ? box.x : 0.0f);
    // Measured with wrapping, a text can fit its box although one long word had to be cut. The
    // widest word is therefore measured on its own, but only when the box itself is large enough,
    // so a text gets one of the two messages at most.
    if (needed.x > box.x + kTolerance || needed.y > box.y + kTolerance)
        faults.push_back(path + " \"" + s.Label->Value + "\" does not fit its box");
    else if (s.Label->IsWrapping && Text::WidestWord(s.Label->Value, size) > box.x + kTolerance)
        faults.push_back(path + " \"" + s.Label->Value + "\" breaks a word across lines");
}

} // namespace

std::vector<std::string> LayoutCheck::Check(const GameObject* root, float minTextPixels) {
    std::vector<std::string> faults;
    if (!root) return faults;
    const Rect screen{glm::vec2(0.0f), Canvas::ScreenSize()};
    std::vector<Seen> seen;
    for (const WidgetEntry& e : WidgetTree::Collect()) {
        if (e.Object != root && !e.Object->IsChildOf(root)) continue;
        if (!IsDrawn(e)) continue;
        // Outside any scroll view the clip is the screen itself, which must not hide what lies beyond it.
        const Rect visible = e.Clip == screen ? e.Screen : e.Screen.Intersection(e.Clip);
        // What is scrolled fully out of its view has nothing left after clipping and takes no part
        // in later checks.
        if (visible.IsEmpty()) continue;
        // The backdrop test uses the unclipped rectangle; a backdrop is excused only from the
        // screen check and still goes through the others.
        const bool isBackdrop = Within(screen, e.Screen);
        if (!isBackdrop && !Within(visible, screen))
            faults.push_back(PathOf(e.Object, root) + " " + Describe(visible) + " leaves the screen");
        const auto* text = e.Object->GetComponent<Text>();
        seen.push_back({e.Object, visible, text, e.Object->GetComponent<Selectable>() != nullptr, e.Scale});
    }
    for (const Seen& s : seen)
        if (s.Label) CheckText(s, root, minTextPixels, faults);
    for (size_t i = 0; i < seen.size(); ++i) {
        const Seen& a = seen[i];
        // Plain images may lie under or over anything, so just labels and selectables are
        // compared.
        if (!a.Label && !a.IsButton) continue;
        // Starting after i reports each pair once and never compares a widget with itself.
        for (size_t j = i + 1; j < seen.size(); ++j) {
            const Seen& b = seen[j];
            if (!b.Label && !b.IsButton) continue;
            // A widget may overlap its own ancestors and descendants.
            if (a.Object->IsChildOf(b.Object) || b.Object->IsChildOf(a.Object)) continue;
            if (Overlap(a.Visible, b.Visible))
                faults.push_back(PathOf(a.Object, root) + " " + Describe(a.Visible) + " overlaps " +
                                 PathOf(b.Object, root) + " " + Describe(b.Visible));
        }
    }
    return faults;
}

} // namespace eng
