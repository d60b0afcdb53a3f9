#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"
#include "engine/ui/Rect.h"

namespace eng {

class Canvas;

// The rectangle of a widget, placed in its parent's rectangle (the canvas's at the top). Coordinates are canvas
// units with y down: anchor (0,0) is the parent's top-left corner, (1,1) its bottom-right. The anchors give a
// region of the parent; SizeDelta is what the rectangle adds to that region's size, Pivot is the rectangle's own
// reference point (0..1), and AnchoredPosition moves the pivot from the point of the anchor region at the pivot.
// The object's local scale scales the rectangle around its pivot (window animations), children included.
class RectTransform : public Component {
public:
    glm::vec2 AnchorMin{0.5f};
    glm::vec2 AnchorMax{0.5f};
    glm::vec2 Pivot{0.5f};
    glm::vec2 SizeDelta{100.0f};
    glm::vec2 AnchoredPosition{0.0f};

    // Shorthands: a fixed-size rectangle anchored at one point of the parent, or stretched over it with margins.
    void SetAnchoredBox(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    void SetStretched(float left = 0.0f, float top = 0.0f, float right = 0.0f, float bottom = 0.0f);

    // The rectangle in canvas units as laid out, before any scale.
    Rect LayoutRect() const;
    // The rectangle in canvas units with this widget's and its ancestors' scales applied (what is seen).
    Rect CanvasRect() const;
    // What is seen, in screen pixels.
    Rect ScreenRect() const;
    // The canvas this widget belongs to, or null outside any canvas.
    Canvas* GetCanvas() const;

    // The rectangle these values give inside `parent`.
    static Rect Compute(const Rect& parent, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                        glm::vec2 sizeDelta, glm::vec2 anchoredPosition);
};

} // namespace eng
