/*
 * Computes the pixels per layout unit, falling back to 1 when the sizes or the constant scale are
 * not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace eng {

float CanvasScaler::ScaleFactor(const glm::vec2& screen) const {
    if (ScaleMode == Mode::ConstantPixelSize) return ConstantScale > 0.0f ? ConstantScale : 1.0f;
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(screen.x / ReferenceResolution.x);
    const float logHeight = std::log2(screen.y / ReferenceResolution.y);
    // Screen 2560 x 720 on reference 1280 x 720 has logs 1 and 0; match 0.5 gives 2^0.5, about
    // 1.41.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

} // namespace eng
