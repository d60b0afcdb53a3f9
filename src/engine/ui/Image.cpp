/*
 * Clamps the fill amount to 0..1 when it is set through the setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace eng {

void Image::SetFillAmount(float amount) { FillAmount = std::clamp(amount, 0.0f, 1.0f); }

} // namespace eng
