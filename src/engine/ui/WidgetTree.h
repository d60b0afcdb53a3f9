#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Rect.h"

namespace eng {

class Canvas;
class GameObject;
class RectTransform;

// One visible widget in drawing order, with what drawing and hit testing need.
struct WidgetEntry {
    GameObject* Object = nullptr;
    RectTransform* Transform = nullptr;
    Canvas* OwnerCanvas = nullptr;
    Rect Screen;        // pixels, scales applied
    Rect Clip;          // pixels; drawing and hits outside it are cut (scroll view viewports)
    float Alpha = 1.0f; // canvas groups multiplied down the tree
    float Scale = 1.0f; // pixels per canvas unit times the widget's accumulated scale (for font sizes)
    int Depth = 0;      // in its canvas tree
};

// Walks the active canvases (by sort order) and their widgets (parents before children, siblings in order):
// later entries are drawn on top. Objects without a RectTransform under a canvas are passed through.
class WidgetTree {
public:
    static std::vector<WidgetEntry> Collect();
    // The topmost widget whose graphic takes the pointer at a screen point, or null.
    static GameObject* HitTest(const glm::vec2& screenPoint);
    static GameObject* HitTest(const std::vector<WidgetEntry>& entries, const glm::vec2& screenPoint);
};

} // namespace eng
