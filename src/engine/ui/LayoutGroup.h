#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

// Places its active child widgets in a row, a column or a grid, in sibling order, from its top-left corner
// inside the padding. Children keep their own sizes (SizeDelta), except that a row or column controlling child
// size stretches them across the group, and a grid gives every child CellSize. With IsFittingContent the group's
// own rectangle grows or shrinks along the layout to hold its children (the content of a scroll view).
// Placement runs in LateUpdate; Apply runs it at once.
class LayoutGroup : public Component {
public:
    enum class Kind { Horizontal, Vertical, Grid };

    Kind Direction = Kind::Vertical;
    glm::vec4 Padding{0.0f};     // left, top, right, bottom
    glm::vec2 Spacing{0.0f};
    glm::vec2 CellSize{100.0f};  // grid only
    int ConstraintCount = 0;     // grid columns; 0 fits as many as the width allows
    bool IsControllingChildSize = false;
    bool IsFittingContent = false;

    void Apply();

protected:
    void LateUpdate() override { Apply(); }
};

} // namespace eng
