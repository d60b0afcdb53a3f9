#pragma once
#include <glm/glm.hpp>

#include "engine/objects/Component.h"

namespace eng {

// How a canvas maps its layout units to screen pixels. With ScaleWithScreenSize the layout is made for
// ReferenceResolution and scaled to the screen, matching its width (Match 0), its height (Match 1) or a blend in
// between (the blend is taken in log space, so 0.5 treats a doubled width like a halved height).
class CanvasScaler : public Component {
public:
    enum class Mode { ConstantPixelSize, ScaleWithScreenSize };

    Mode ScaleMode = Mode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution{1280.0f, 720.0f};
    float MatchWidthOrHeight = 0.0f;
    float ConstantScale = 1.0f; // ConstantPixelSize: pixels per layout unit

    float ScaleFactor(const glm::vec2& screenSize) const;
};

} // namespace eng
