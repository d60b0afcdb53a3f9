#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

// Base of what a widget draws (texts, images). A graphic that is a raycast target takes the pointer where it
// is seen, so the board beneath gets nothing there.
class Graphic : public Component {
public:
    glm::vec4 Color{1.0f};
    bool IsRaycastTarget = true;
};

} // namespace eng
