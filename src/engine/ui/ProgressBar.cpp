/*
 * Clamps a value to its range and passes its share of that range to the fill image.
 */
#include "engine/ui/ProgressBar.h"

#include <algorithm>

#include "engine/ui/Image.h"

namespace eng {

void ProgressBar::SetValue(float value) {
    // std::clamp needs ordered bounds, so they are sorted in case Min is above Max.
    value_ = std::clamp(value, std::min(Min, Max), std::max(Min, Max));
    if (auto* fill = Fill.Get()) fill->SetFillAmount(Normalized());
}

// An empty range counts as full, which avoids dividing by zero.
float ProgressBar::Normalized() const { return Max == Min ? 1.0f : std::clamp((value_ - Min) / (Max - Min), 0.0f, 1.0f); }

} // namespace eng
