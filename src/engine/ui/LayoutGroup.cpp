/*
 * Arranges a group's active children by overwriting their anchors, sizes and positions. Apply
 * measures the group, places the children through Place in a grid or along one axis, and records
 * how far they reach. That extent then resizes the group when it fits its content.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Puts a child's rectangle at `pos` (relative to the group's top left) with `size`, keeping its pivot.
void Place(RectTransform* child, glm::vec2 pos, glm::vec2 size) {
    // With both anchors on the parent's top-left corner the anchor region is a point, so SizeDelta
    // is the whole size. The position is that of the pivot: pos 10, size 100 and pivot 0.5 give
    // 60, which puts the left edge at 10.
    child->AnchorMin = child->AnchorMax = glm::vec2(0.0f);
    child->SizeDelta = size;
    child->AnchoredPosition = pos + size * child->Pivot;
}

} // namespace

void LayoutGroup::Apply() {
    auto* self = Owner()->GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    for (GameObject* child : Owner()->Children())
        if (child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);

    const glm::vec2 size = self->LayoutRect().Size();
    const glm::vec2 origin(Padding.x, Padding.y);
    const glm::vec2 inner = size - glm::vec2(Padding.x + Padding.z, Padding.y + Padding.w);
    glm::vec2 extent(0.0f); // of the placed children, from the top left, padding included

    if (Direction == Kind::Grid) {
        // The last column needs no spacing after it, so one spacing is added to the width: 320
        // wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The lower bound keeps
        // the divisor above zero.
        const int fit = static_cast<int>(std::floor((inner.x + Spacing.x) / std::max(CellSize.x + Spacing.x, 1e-3f)));
        // At least one column, as the index is divided by this below.
        const int columns = std::max(1, ConstraintCount > 0 ? ConstraintCount : fit);
        for (size_t i = 0; i < children.size(); ++i) {
            const glm::vec2 cell(static_cast<float>(i % columns), static_cast<float>(i / columns));
            const glm::vec2 pos = origin + cell * (CellSize + Spacing);
            Place(children[i], pos, CellSize);
            extent = glm::max(extent, pos + CellSize);
        }
    } else {
        const int axis = Direction == Kind::Horizontal ? 0 : 1, across = 1 - axis;
        float cursor = origin[axis];
        for (RectTransform* child : children) {
            // Read before Place collapses the anchors, so a stretched child keeps the size it had.
            glm::vec2 childSize = child->LayoutRect().Size();
            if (IsControllingChildSize) childSize[across] = inner[across];
            glm::vec2 pos = origin;
            pos[axis] = cursor;
            Place(child, pos, childSize);
            cursor += childSize[axis] + Spacing[axis];
            extent = glm::max(extent, pos + childSize);
        }
    }

    if (IsFittingContent) {
        const int axis = Direction == Kind::Horizontal ? 0 : 1;
        const float wanted = extent[axis] + (axis == 0 ? Padding.z : Padding.w);
        // Changing SizeDelta by the difference also works for a group with stretched anchors.
        // Three rows of 40 with spacing 10 and padding 5 above and below reach 145 and want 150,
        // so a group 200 high loses 50.
        self->SizeDelta[axis] += wanted - size[axis];
    }
}

} // namespace eng
